// Every registered class's identity agrees with the C++ hierarchy, so lookups by identity find
// what a dynamic_cast would.
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <memory>
#include <string>

#include "support/game_test.h"

using namespace Engine;

namespace {

class ObjectTypeTest : public GameTest {};

// Compares the answers for equality, so an identity that claims a base the class lacks fails just
// like one that misses a real base.
template <class T> void ExpectSameAnswer(const Object& object)
{
    EXPECT_EQ(object.GetObjectType().IsA(Detail::TypeOf<T>), dynamic_cast<const T*>(&object) != nullptr)
        << object.GetTypeName() << " as " << T::StaticTypeName();
}

} // namespace

TEST_F(ObjectTypeTest, IdentitiesOfEveryRegisteredClassMatchTheirCasts)
{
    int checked = 0;
    for (const TypeInfo* type : TypeRegistry::Main().GetTypes()) {
        std::unique_ptr<Object> object = type->CreateObject();
        // Types that yield no object have nothing to cast, so they are skipped and not counted.
        if (!object) continue;
        SCOPED_TRACE(type->GetName());
        ExpectSameAnswer<Component>(*object);
        ExpectSameAnswer<Behaviour>(*object);
        ExpectSameAnswer<Renderer>(*object);
        ExpectSameAnswer<Collider>(*object);
        ExpectSameAnswer<Graphic>(*object);
        ExpectSameAnswer<Selectable>(*object);
        ++checked;
    }
    // Keeps the test from passing without comparing anything, as it would with an empty registry;
    // 50 objects still fail, 51 pass.
    EXPECT_GT(checked, 50);
}
