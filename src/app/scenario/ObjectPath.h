#pragma once
// PATH: how scenario files and the state dump name a scene object.
//
// Object names from a root object down, joined by "/": "Kitchen/Plates/Plate 1". The roots are
// those of the active scene and the objects kept across scene loads, in their order. A segment
// "Name:k" is the k-th (from 0) of the siblings called Name; a plain "Name" is the first of them.
// A trailing ":<digits>" is always read as that index. A leading "/" is allowed.
//
// A segment that is just "*" matches every object at that level, whatever its name: the path is
// then a pattern ("Counter Spots/*/Bubble" is the bubble of every spot), which FindObjects
// resolves to all the objects it matches; "*" takes no index.
//
// The dump writes each object's path so that it finds the object again: a name that several
// siblings share carries its index on every one of them ("Holder:0", "Holder:1").
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace app::scenario {

struct ObjectPath {
  struct Segment {
    std::string name;
    int index = 0;
    bool any = false;  // "*"
  };
  std::string text;  // as written
  std::vector<Segment> segments;

  // Whether a segment is "*".
  bool IsPattern() const;
};

// False, with the problem in `error`, for an empty path or segment, or a bad index.
bool ParseObjectPath(std::string_view text, ObjectPath& out, std::string& error);

// The roots PATHs start from, in order.
std::vector<engine::GameObject*> PathRoots();

// The object, or null with `error` saying which segment named nothing and what is there. A
// pattern names no single object: null, and `error` says so.
engine::GameObject* FindObject(const ObjectPath& path, std::string& error);

// Every object the path matches, depth first in sibling order (at most one for a plain path);
// none, with `error` saying at which segment nothing matched and what is there.
std::vector<engine::GameObject*> FindObjects(const ObjectPath& path, std::string& error);

// The PATH of a live scene object (one under PathRoots()).
std::string PathOf(const engine::GameObject& object);

}  // namespace app::scenario
