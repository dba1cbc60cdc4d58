#include "game/player/TextRender.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TextRender, "/Game/Assets/Materials/TextRender", "TextRender_C", "Engine",
                           ClassFlags::HasInstancedReference)

void TextRender::RegisterReflection(ClassBuilder<TextRender>&) {}
void TextRender::GetDependencyList(std::vector<DependencyRecord>&) {}
void TextRender::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TextRender::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
