/*
 * Gives each object its serial and life token, and clears the token on destruction.
 */
#include "platform/Object.h"

namespace engine {
namespace {
std::uint64_t next_serial = 1;
}

Object::Object() : token_(std::make_shared<detail::LifeToken>()), serial_(next_serial++) {
  token_->object = this;
}

Object::~Object() { token_->object = nullptr; }

}  // namespace engine
