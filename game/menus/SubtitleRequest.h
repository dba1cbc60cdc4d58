#pragma once
// The question about subtitles asked before a new game.
#include "engine/ui/UserWidget.h"

namespace veska::game {

class SubtitleRequest : public UserWidget {
    VESKA_GAME_CLASS(SubtitleRequest, UserWidget)
};

}  // namespace veska::game
