// The piano's key table reads only the piano's own mesh.
#include <gtest/gtest.h>

#include "slime/vertex_value_helper.h"
#include "tests/slime/deformer_fixture.h"

namespace {

using slime_test::DeformerFixture;

TEST_F(DeformerFixture, KeyTableOfAnotherMeshOrPastItsKeysPressesNothing) {
    MakeSlime({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    auto* helper = world.CreateObject("Piano")->AddComponent<slime::VertexValueHelper>();
    helper->clothDistanceValues = {1, 2};
    helper->FillArrayValues(std::vector<float>{0, 1, 2});
    EXPECT_EQ(helper->arrayVertexValues, (std::vector<int>{-1, 0, 1}));
    runner.RunFrame();  // the helper finds the deformer when it first runs

    deformer->isVertexUnderFinger = {1, 1, 1};
    helper->RefreshPressedKeys();
    EXPECT_EQ(helper->arrayIsPressed, (std::vector<bool>{true, true}));

    // A key number past the keys (a table authored for a bigger keyboard) is skipped.
    helper->arrayVertexValues = {-1, 0, 7};
    helper->RefreshPressedKeys();
    EXPECT_EQ(helper->arrayIsPressed, (std::vector<bool>{true, false}));

    // Another mesh on the slime: the table does not fit it, so no key is down.
    helper->arrayVertexValues = {-1, 0, 1, 1, 1};
    helper->RefreshPressedKeys();
    EXPECT_EQ(helper->arrayIsPressed, (std::vector<bool>{false, false}));
}

}  // namespace
