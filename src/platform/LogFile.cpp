/*
 * Copies log lines into a file through a memory buffer. Open prepares the file and registers a
 * sink with Log; from then on each logged line reaches Write, which stamps it and decides whether
 * to flush. Flush is the one place where buffered lines go to disk, and a failure there ends in
 * Fail, which closes the file and removes the sink. A null file_ marks the closed state, and a
 * sink_ of 0 means none is registered.
 */
#include "platform/LogFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

std::string Reason(const std::error_code& ec) { return ec.message(); }

// "2026-01-05 09:00:00", local time.
std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Seconds, right-aligned to ten characters with three decimals, and a space.
void AppendSeconds(std::string& out, double seconds) {
  char digits[32];
  // For 41.53 this gives "41.530", six characters, so four spaces go in front. Longer numbers are
  // written whole and push the text to the right.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed, 3);
  const size_t length = ec == std::errc() ? static_cast<size_t>(end - digits) : 0;
  if (length < 10) out.append(10 - length, ' ');
  out.append(digits, length);
  out.push_back(' ');
}

}  // namespace

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "Log: cannot make the folder " + file.parent_path().string() + " (" + Reason(ec) +
            "); the log shows warnings and errors on stderr only";
    return false;
  }
  std::filesystem::path previous = file;
  previous += ".1";
  if (std::filesystem::exists(file, ec)) {
    std::filesystem::rename(file, previous, ec);
    if (ec) {
      error = "Log: cannot keep the last run's log as " + previous.string() + " (" + Reason(ec) +
              "); the log shows warnings and errors on stderr only";
      return false;
    }
  }
  file_ = std::fopen(file.c_str(), "w");
  if (file_ == nullptr) {
    error = "Log: cannot write " + file.string() + " (" + std::strerror(errno) +
            "); the log shows warnings and errors on stderr only";
    return false;
  }
  const std::string header = "Log started " + LocalNow() + "\n";
  // Flushing the header at once shows a file that cannot be written while Open can still report
  // it.
  if (std::fputs(header.c_str(), file_) < 0 || std::fflush(file_) != 0) {
    error = "Log: cannot write " + file.string() + " (" + std::strerror(errno) +
            "); the log shows warnings and errors on stderr only";
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  path_ = file;
  buffer_.clear();
  buffer_.reserve(kBufferBytes + 1024);
  opened_ = flushed_ = Clock::now();
  // Registered last, so the failure returns above have no sink to remove.
  sink_ = Log::AddSink([this](const LogLine& line) { Write(line); });
  return true;
}

void LogFile::Close() {
  if (sink_ != 0) Log::RemoveSink(sink_);
  sink_ = 0;
  if (file_ == nullptr) return;
  Flush();
  // Flush may have failed and closed the file through Fail, so the pointer is tested again to
  // avoid closing it twice.
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

void LogFile::Write(const LogLine& line) {
  if (file_ == nullptr) return;
  const Clock::time_point now = Clock::now();
  // The 24 bytes cover what is added around the text: eleven for the seconds, up to nine for the
  // prefix and one for the line end.
  if (buffer_.size() + line.text.size() + 24 > kBufferBytes) Flush();
  AppendSeconds(buffer_, std::chrono::duration<double>(now - opened_).count());
  buffer_ += Log::Prefix(line.level);
  buffer_ += line.text;
  buffer_.push_back('\n');
  if (line.level != LogLevel::Message || now - flushed_ >= kFlushInterval) Flush();
}

void LogFile::FlushIfDue() {
  if (!buffer_.empty() && Clock::now() - flushed_ >= kFlushInterval) Flush();
}

void LogFile::Flush() {
  // Set even when there is nothing to write, so the interval counts from the last attempt.
  flushed_ = Clock::now();
  if (file_ == nullptr || buffer_.empty()) return;
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size() &&
                       std::fflush(file_) == 0;
  buffer_.clear();
  if (!written) Fail(std::strerror(errno));
}

void LogFile::Fail(const std::string& why) {
  std::fclose(file_);
  file_ = nullptr;
  // The sink goes before the warning is logged, so the warning does not come back to this file.
  if (sink_ != 0) Log::RemoveSink(sink_);
  sink_ = 0;
  Log::Warning("Log: cannot write " + path_.string() + " (" + why +
               "); the log shows warnings and errors on stderr only from now on");
}

}  // namespace engine
