/*
 * Formats and counts the problems of a configuration read, around one path string that nested
 * scopes lengthen on entry and cut back on exit.
 */
#include "data/config/ConfigReadContext.h"

#include "platform/Log.h"

ConfigReadContext::ConfigReadContext(std::string file, std::string basePath)
    : file_(std::move(file)), path_(std::move(basePath)) {}

void ConfigReadContext::Error(std::string_view what) {
  ++errors_;
  engine::Log::Error(Line(what));
}

void ConfigReadContext::Warning(std::string_view what) {
  ++warnings_;
  engine::Log::Warning(Line(what));
}

std::string ConfigReadContext::Line(std::string_view what) const {
  std::string line = file_ + ": ";
  if (!path_.empty()) line += path_ + ": ";
  line += what;
  return line;
}

// The length is stored before anything is appended, so leaving removes the dot too: "Bonuses[1]"
// is 10 long, becomes "Bonuses[1].Bonus", and is cut back to 10.
ConfigReadContext::Scope::Scope(ConfigReadContext& context, std::string_view field)
    : context_(context), restore_(context.path_.size()) {
  if (!context_.path_.empty()) context_.path_ += '.';
  context_.path_ += field;
}

ConfigReadContext::Scope::Scope(ConfigReadContext& context, size_t index)
    : context_(context), restore_(context.path_.size()) {
  context_.path_ += '[' + std::to_string(index) + ']';
}

ConfigReadContext::Scope::~Scope() { context_.path_.resize(restore_); }
