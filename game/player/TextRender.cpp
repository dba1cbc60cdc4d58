#include "game/player/TextRender.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TextRender, "/Game/Assets/Materials/TextRender")

void TextRender::RegisterReflection(ClassBuilder<TextRender>&) {}

}  // namespace veska::game
