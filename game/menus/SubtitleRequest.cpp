#include "game/menus/SubtitleRequest.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(SubtitleRequest, "/Game/UI/Menus/SubtitleRequest", "SubtitleRequest_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void SubtitleRequest::RegisterReflection(ClassBuilder<SubtitleRequest>&) {}
void SubtitleRequest::GetDependencyList(std::vector<DependencyRecord>&) {}
void SubtitleRequest::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void SubtitleRequest::InitializeClass(DynamicClass&) {}

}  // namespace veska::game
