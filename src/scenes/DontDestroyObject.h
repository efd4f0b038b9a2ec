#pragma once
// DontDestroyObject: decides, when its object is created, whether the object lives on across
// scene loads or goes at once:
//   Always   kept through every scene load (the object must be a root);
//   Develop  kept in a development build, destroyed otherwise;
//   Editor   destroyed (such objects are for the scene editor only).
// A development build is any build but Release: the build defines CAFE_DEVELOP for it.
#include "platform/Component.h"

class DontDestroyObject final : public engine::Component {
 public:
  enum class ConditionType { Editor = 0, Develop = 1, Always = 2 };

#ifdef CAFE_DEVELOP
  static constexpr bool kDevelopBuild = true;
#else
  static constexpr bool kDevelopBuild = false;
#endif

  ConditionType Condition = ConditionType::Editor;

 protected:
  void Awake() override;
};
