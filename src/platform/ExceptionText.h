#pragma once
// Internal: the text of a caught exception for an error line.
#include <exception>
#include <string>

namespace engine::detail {

inline std::string ExceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace engine::detail
