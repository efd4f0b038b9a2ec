#pragma once
// RecordCodec<R>: reads and writes a small record (a struct with a few public members) as JSON.
// Each member is read and written by the codec of its own kind (FieldCodec.h). A record can have
// one of two layouts:
//
//   RecordLayout::Object  {"Type": 2, "MinCount": 1}  members by name, in any order. A missing
//                         member keeps its value. An unknown one is an error
//                         ("unknown key 'Max'") and the rest is still read.
//   RecordLayout::Array   [0.5, [1, 0, 0, 1]]          every member, by position.
//
// A problem with a member is reported with the member's name in front
// ("MinCount: expected an integer, got a string") and leaves that member as its codec left it.
// A value of the wrong shape is one error ("expected an object, got an integer",
// "expected [time, colour], got an array of 1") and leaves the record alone.
//
// The codec is built once per record type, and that type's FieldCodec forwards to it, so that
// component fields of the type (and vectors of it) can be loaded, copied and dumped:
//
//   const auto kLine = engine::RecordCodec<Line>()
//                          .Member("Type", &Line::Type)
//                          .Member("MinCount", &Line::MinCount);
//   void FieldCodec<Line>::Read(const Json& v, Line& out, FieldReader& r) {
//     kLine.Read(v, out, r);
//   }
//   Json FieldCodec<Line>::Write(const Line& v) { return kLine.Write(v); }
//
// Members are plain values. A reference, which a copy would re-point, cannot be a member (this
// does not compile), so copying a record is a plain assignment.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/FieldCodec.h"

namespace engine {

enum class RecordLayout { Object, Array };

// Whether a problem with this member spoils the whole record (Read returns false, and ReadEach
// leaves the record out), or only leaves the member as its codec left it.
enum class IfMemberFails { DropRecord, KeepRecord };

namespace detail {
// Passes a member's problems on with the member's name in front, and notes that there was one.
class MemberReader final : public FieldReader {
 public:
  MemberReader(FieldReader& outer, const std::string& member) : outer_(outer), member_(member) {}
  void Error(const std::string& problem) override {
    failed_ = true;
    outer_.Error(member_ + ": " + problem);
  }
  SpritePtr Sprite(const std::string& name) override { return outer_.Sprite(name); }
  void Reference(const Json& value, std::function<std::string(GameObject*)> assign) override {
    outer_.Reference(value, std::move(assign));
  }
  bool failed() const { return failed_; }

 private:
  FieldReader& outer_;
  const std::string& member_;
  bool failed_ = false;
};
}  // namespace detail

template <class R>
class RecordCodec {
 public:
  explicit RecordCodec(RecordLayout layout = RecordLayout::Object) : layout_(layout) {}

  // Adds `member`, stored under `name` (Object) or at the next position (Array; the name is
  // used in messages).
  template <class V>
  RecordCodec& Member(std::string name, V R::*member,
                      IfMemberFails ifFails = IfMemberFails::DropRecord);

  // Reads `value` into `out` and reports every problem to `reader`. Returns false when the value
  // has the wrong shape or a member that drops the record had a problem.
  bool Read(const detail::Json& value, R& out, FieldReader& reader) const;
  // Reads a JSON list of records and hands each one that Read accepts to
  // `add(R&& record, const Json& entry)`, in list order. A value that is not a list is one error,
  // and then it returns false.
  template <class Add>
  bool ReadEach(const detail::Json& value, FieldReader& reader, Add&& add) const;
  detail::Json Write(const R& value) const;

 private:
  struct Entry {
    std::string name;
    IfMemberFails ifFails;
    std::function<void(const detail::Json&, R&, FieldReader&)> read;
    std::function<detail::Json(const R&)> write;
  };

  const Entry* Find(const std::string& name) const;
  // "[time, colour]" or "{Type, MinCount}", for messages.
  std::string Shape() const;

  RecordLayout layout_;
  std::vector<Entry> members_;
};

// ---------------------------------------------------------------------------------------------

template <class R>
template <class V>
RecordCodec<R>& RecordCodec<R>::Member(std::string name, V R::*member, IfMemberFails ifFails) {
  static_assert(requires { FieldCodec<V>::kKind; },
                "Member: this kind of value cannot be stored (see FieldCodec.h)");
  static_assert(detail::kCopiedByAssignment<V>,
                "Member: a reference cannot be a member of a record");
  members_.push_back(
      {std::move(name), ifFails,
       [member](const detail::Json& json, R& out, FieldReader& reader) {
         FieldCodec<V>::Read(json, out.*member, reader);
       },
       [member](const R& value) { return detail::Json(FieldCodec<V>::Write(value.*member)); }});
  return *this;
}

template <class R>
bool RecordCodec<R>::Read(const detail::Json& value, R& out, FieldReader& reader) const {
  bool whole = true;
  auto readMember = [&](const Entry& member, const detail::Json& json) {
    detail::MemberReader memberReader(reader, member.name);
    member.read(json, out, memberReader);
    if (memberReader.failed() && member.ifFails == IfMemberFails::DropRecord) whole = false;
  };
  if (layout_ == RecordLayout::Array) {
    if (!value.is_array() || value.size() != members_.size()) {
      reader.Error("expected " + Shape() + ", got " + detail::DescribeJson(value));
      return false;
    }
    for (std::size_t i = 0; i < members_.size(); ++i) readMember(members_[i], value[i]);
    return whole;
  }
  if (!value.is_object()) {
    reader.Error("expected an object, got " + detail::DescribeJson(value));
    return false;
  }
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (const Entry* member = Find(it.key())) readMember(*member, it.value());
    else reader.Error("unknown key '" + it.key() + "'");
  }
  return whole;
}

template <class R>
template <class Add>
bool RecordCodec<R>::ReadEach(const detail::Json& value, FieldReader& reader, Add&& add) const {
  if (!value.is_array()) {
    reader.Error("expected a list of " + Shape() + ", got " + detail::DescribeJson(value));
    return false;
  }
  for (const detail::Json& entry : value) {
    R record{};
    if (Read(entry, record, reader)) add(std::move(record), entry);
  }
  return true;
}

template <class R>
detail::Json RecordCodec<R>::Write(const R& value) const {
  if (layout_ == RecordLayout::Array) {
    detail::Json out = detail::Json::array();
    for (const Entry& member : members_) out.push_back(member.write(value));
    return out;
  }
  detail::Json out = detail::Json::object();
  for (const Entry& member : members_) out[member.name] = member.write(value);
  return out;
}

template <class R>
const typename RecordCodec<R>::Entry* RecordCodec<R>::Find(const std::string& name) const {
  for (const Entry& member : members_)
    if (member.name == name) return &member;
  return nullptr;
}

template <class R>
std::string RecordCodec<R>::Shape() const {
  std::string names;
  for (const Entry& member : members_) names += (names.empty() ? "" : ", ") + member.name;
  return layout_ == RecordLayout::Array ? "[" + names + "]" : "{" + names + "}";
}

}  // namespace engine
