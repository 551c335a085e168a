// A child name space: looks names up in its parent first, registers only in itself, and takes its
// names with it when it is dropped.
#include "runtime/assets/NameSpace.h"
#include "runtime/display/Shape.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

using test::DebugCapture;

FileMap libraryOf(const std::string& xml) { return {{"library.xml", Bytes(xml.begin(), xml.end())}}; }

// Parent art: a 10-point square, a symbol linked to a class, and a bitmap.
const char* kParentLibrary = R"(<library>
  <bitmap name="Picture" file="picture.png"/>
  <symbol name="Square"><frame><shape><path d="M0 0 H10 V10 H0 Z" fill="#000000"/></shape></frame></symbol>
  <symbol name="Panel" class="PanelClass"/>
</library>)";

struct PanelClass : MovieClip {};
struct ChildPanel : MovieClip {};

class ChildNameSpaceTest : public ::testing::Test {
protected:
    ChildNameSpaceTest() {
        parent.factories().bitmap = [](const BitmapAsset& b) {
            auto shape = std::make_shared<Shape>();
            shape->setName("bitmap:" + b.name);
            return shape;
        };
        FileMap files = libraryOf(kParentLibrary);
        files["picture.png"] = Bytes{1, 2, 3};
        EXPECT_TRUE(parent.loadFiles(files));
        EXPECT_TRUE(parent.registerClass<PanelClass>("PanelClass"));
    }

    NameSpace parent;
};

TEST_F(ChildNameSpaceTest, LooksUpTheParentFirstAndRegistersOnlyInItself) {
    NameSpace child{NameSpace::ChildOf{parent}};
    DebugCapture debug;
    // The child's own "Square" (20 points) and class "PanelClass" are refused: the parent's stay.
    auto added = child.loadFiles(libraryOf(R"(<library>
      <symbol name="Square"><frame><shape><path d="M0 0 H20 V20 H0 Z" fill="#FF0000"/></shape></frame></symbol>
      <symbol name="Board"><frame><instance name="square" symbol="Square"/></frame></symbol>
    </library>)"));
    ASSERT_TRUE(added) << added.error();
    EXPECT_EQ(*added, std::vector<std::string>{"Board"});
    EXPECT_TRUE(debug.contains("\"Square\" is defined by the parent name space"));
    EXPECT_FALSE(child.registerClass<ChildPanel>("PanelClass"));
    EXPECT_TRUE(child.registerClass<ChildPanel>("ChildPanel"));

    auto board = child.create<MovieClip>("Board");
    ASSERT_TRUE(board);
    auto square = board->getChildByName("square");
    ASSERT_TRUE(square);
    EXPECT_NEAR(square->width(), 10, 1e-9) << "the parent's square";
    EXPECT_TRUE(std::dynamic_pointer_cast<PanelClass>(child.createDisplay("Panel")));
    auto picture = child.createBitmap("Picture");
    ASSERT_TRUE(picture) << "the child starts with the parent's creator hooks";
    EXPECT_EQ(picture->name(), "bitmap:Picture");

    EXPECT_FALSE(parent.has("Board"));
    EXPECT_FALSE(parent.has("ChildPanel"));
    EXPECT_EQ(child.kindOf("ChildPanel"), AssetKind::Class);
    // What the parent registers later is seen by the child at once.
    ASSERT_TRUE(parent.registerClass<MovieClip>("Later"));
    EXPECT_EQ(child.kindOf("Later"), AssetKind::Class);
}

TEST_F(ChildNameSpaceTest, DroppingTheChildTakesItsNamesAwayAndLeavesItsObjects) {
    std::shared_ptr<MovieClip> board;
    {
        NameSpace child{NameSpace::ChildOf{parent}};
        ASSERT_TRUE(child.loadFiles(libraryOf(
            R"(<library><symbol name="Board"><frame><instance name="square" symbol="Square"/></frame></symbol></library>)")));
        ASSERT_TRUE(child.registerClass<ChildPanel>("ChildPanel"));
        board = child.create<MovieClip>("Board");
        NameSpace sibling{NameSpace::ChildOf{parent}};
        EXPECT_FALSE(sibling.has("Board")) << "children do not see each other";
    }
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->getChildByName("square"));
    EXPECT_FALSE(parent.has("Board"));
    // A new child registers the same names afresh.
    NameSpace next{NameSpace::ChildOf{parent}};
    EXPECT_FALSE(next.has("Board"));
    EXPECT_TRUE(next.registerClass<ChildPanel>("ChildPanel"));
}

TEST_F(ChildNameSpaceTest, RollbackOfTheChildLeavesTheParentAlone) {
    NameSpace child{NameSpace::ChildOf{parent}};
    auto point = child.checkpoint();
    ASSERT_TRUE(child.registerClass<ChildPanel>("ChildPanel"));
    child.rollback(point);
    EXPECT_FALSE(child.has("ChildPanel"));
    EXPECT_TRUE(child.has("Square"));
    EXPECT_TRUE(parent.has("PanelClass"));
}

TEST_F(ChildNameSpaceTest, TheBoundOnOneCreationCountsTheParentsSymbolsToo) {
    // The parent's P0 places P1 twice ... down to P15: 65,535 symbols, within the bound; the child's
    // symbol places P0 four times, so its one creation would build 262,140.
    std::string xml = "<library>";
    for (int i = 0; i < 15; ++i)
        xml += "<symbol name=\"P" + std::to_string(i) + "\"><frame><instance symbol=\"P" +
               std::to_string(i + 1) + "\"/><instance symbol=\"P" + std::to_string(i + 1) +
               "\"/></frame></symbol>";
    xml += "<symbol name=\"P15\"/></library>";
    ASSERT_TRUE(parent.loadFiles(libraryOf(xml)));
    NameSpace child{NameSpace::ChildOf{parent}};
    ASSERT_TRUE(child.loadFiles(libraryOf(R"(<library><symbol name="Wide"><frame>
      <instance symbol="P0"/><instance symbol="P0"/><instance symbol="P0"/><instance symbol="P0"/>
    </frame></symbol></library>)")));
    DebugCapture debug;
    EXPECT_TRUE(parent.createDisplay("P0"));
    EXPECT_FALSE(debug.contains("builds more than"));
    EXPECT_TRUE(child.createDisplay("Wide"));
    EXPECT_TRUE(debug.contains("builds more than 100000 symbols"));
}

} // namespace
} // namespace rt
