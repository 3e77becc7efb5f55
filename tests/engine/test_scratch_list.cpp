#include "engine/scratch_list.h"

#include <gtest/gtest.h>

using Engine::ScratchList;

// A walk nested in another gets a list of its own; both come back empty and keep their storage.
TEST(ScratchListTest, NestedWalksGetTheirOwnListsWhichComeBackEmptyAndKeepTheirStorage)
{
    const int* outerData = nullptr;
    const int* innerData = nullptr;
    {
        ScratchList<int> outer;
        outer->assign({1, 2, 3});
        {
            ScratchList<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->assign({7, 8});
            EXPECT_NE(&*inner, &*outer);
            innerData = inner->data();
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3})) << "the inner walk left the outer list alone";
        outerData = outer->data();
    }
    ScratchList<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);
    EXPECT_EQ(again->data(), outerData) << "the same storage, so no new allocation";
    ScratchList<int> nested;
    EXPECT_EQ(nested->data(), innerData);
}
