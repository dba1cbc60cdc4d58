/*
 * Holds the TypeInfo.h helpers that need Class, Enum and ScriptStruct as complete types, which
 * lets the header's templates get by with forward declarations; null types get fallback names.
 */
#include "engine/object/TypeInfo.h"

#include "engine/object/Class.h"
#include "engine/object/Enum.h"
#include "engine/object/Struct.h"

namespace veska::detail {

std::string StructTypeName(ScriptStruct* s) { return s ? s->GetName() : "struct"; }
std::string EnumTypeName(Enum* e) { return e ? e->GetName() : "enum"; }
std::string ClassTypeName(Class* c) { return c ? c->GetName() : "Object"; }
Class* ClassMetaClass() { return Class::StaticClass(); }
Object* ClassAsObject(Class* c) { return c; }
Class* ObjectAsClass(Object* o) { return dynamic_cast<Class*>(o); }

}  // namespace veska::detail
