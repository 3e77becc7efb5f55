// Must not compile: an Object class without ENG_OBJECT would pass for its base in the registry.
#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace {
class Forgetful : public Engine::Behaviour {
public:
    int count = 0;
};
} // namespace

void RegisterForgetful(Engine::TypeRegistry& registry)
{
    registry.Register<Forgetful>("Keelhart.Test.Forgetful");
}
