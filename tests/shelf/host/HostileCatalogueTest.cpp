// Hostile catalogues with the real picture loader: whatever a picture path names (nothing, a
// folder, a device), each load ends, the welcome screen ends and the start-up reaches an empty or
// partial shelf. The files are the reproducers under fuzz/reproducers/catalogue.
#include "tests/support/shelf/ShelfHarness.h"

#include "shelf/pictures/FilePictureSource.h"

#include <gmock/gmock.h>

namespace shelf::test {
namespace {

namespace fs = std::filesystem;

struct Hostile {
    const char* file; // under fuzz/reproducers/catalogue
    size_t entries;   // the shelf's buttons once it stands
};

// Starts the shelf on the real picture loader with the agreement given, and lets the welcome hold
// and every load that start-up began run out.
void startWithRealPictures(ShelfHarness& h) {
    h.pictureFiles = std::make_shared<FilePictureSource>(h.application());
    h.store("agreed", "true");
    ASSERT_TRUE(h.start());
    for (int i = 0; i < 4; ++i)
        h.turn();
    h.wait(3000);
    for (int i = 0; i < 4; ++i)
        h.turn();
}

class ShelfHostileCatalogue : public ::testing::TestWithParam<Hostile> {};

TEST_P(ShelfHostileCatalogue, ReachesTheShelf) {
    ShelfHarness h;
    const Hostile c = GetParam();
    fs::path reproducer = fs::path(KESTROVA_SOURCE_DIR) / "fuzz/reproducers/catalogue" / c.file;
    ASSERT_TRUE(fs::exists(reproducer)) << reproducer;
    fs::copy_file(reproducer, h.application() / "gamelist.xml");
    fs::create_directories(h.application() / "images"); // named as a picture by some of them
    ASSERT_NO_FATAL_FAILURE(startWithRealPictures(h));
    EXPECT_TRUE(h.host->continued());
    EXPECT_TRUE(h.host->shelfReady()) << "the start-up stalled";
    EXPECT_EQ(h.host->gcArray.size(), c.entries);
    EXPECT_THAT(h.debug.lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr("scheduled task"))));
}

INSTANTIATE_TEST_SUITE_P(, ShelfHostileCatalogue,
                         ::testing::Values(Hostile{"no-welcome-pictures.xml", 1},
                                           Hostile{"welcome-pictures-are-folders.xml", 1},
                                           Hostile{"empty.xml", 0}, Hostile{"malformed.xml", 0},
                                           Hostile{"empty-obj-and-thumbnail.xml", 2},
                                           Hostile{"device-pictures.xml", 2}),
                         [](const ::testing::TestParamInfo<Hostile>& param) {
                             std::string name = param.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

// A catalogue that names a folder or a device instead of a file is not read, and gives an empty shelf.
TEST(ShelfCatalogueFile, AFolderOrADeviceGivesAnEmptyShelf) {
    for (int kind = 0; kind < 2; ++kind) {
        ShelfHarness h;
        if (kind == 0)
            fs::create_directories(h.application() / "gamelist.xml");
        else
            fs::create_symlink("/dev/zero", h.application() / "gamelist.xml");
        ASSERT_NO_FATAL_FAILURE(startWithRealPictures(h));
        EXPECT_TRUE(h.host->shelfReady()) << kind;
        EXPECT_TRUE(h.host->gcArray.empty());
    }
}

} // namespace
} // namespace shelf::test
