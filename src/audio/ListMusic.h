#pragma once
// ListMusic: a scene's music. When first active it makes its playlist the music
// (AudioController::PlayListMusic), so a scene whose playlist equals the one playing keeps the
// music going across the scene change.
#include "audio/ListMusicConfig.h"
#include "platform/Component.h"

class ListMusic final : public engine::Component {
 public:
  ListMusicConfigPtr _data;

 protected:
  void Start() override;
};
