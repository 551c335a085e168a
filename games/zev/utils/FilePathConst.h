// The suite's level names, folder names and relative paths. Every path begins with the folder
// "item" and joins its components with the platform's separator; module paths end in a module
// file. Nothing here resolves them: the caller names the folder they are relative to.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zev {

class FilePathConst {
public:
    // The components joined by the platform's path separator.
    static std::string join(std::initializer_list<std::string_view> components);
    // The path of a module file of an area: "item", the area's folder, the name with the extension.
    static std::string module(std::string_view area, std::string_view name);

    static constexpr const char* MODULE_EXTENSION = ".kmod";

    static constexpr const char* LEVELONE_NAME = "L1";
    static constexpr const char* LEVELTWO_NAME = "L2";
    static constexpr const char* LEVELTHREE_NAME = "L3";

    static constexpr const char* FOLDER_ITEM = "item";
    static constexpr const char* FOLDER_WORK = "work";
    inline static const std::string DATASOURCEPATH_WORK = join({FOLDER_ITEM, FOLDER_WORK, "work.xml"});
    inline static const std::string DATASOURCEPATH_PLAYEDTASKS =
        join({FOLDER_ITEM, FOLDER_WORK, "playedtasks.xml"});
    inline static const std::string DATASOURCEPATH_PROFILE = join({FOLDER_ITEM, "profile.xml"});

    // The suite's activity areas, one folder each.
    static constexpr const char* FOLDER_DRAWINGBOARD = "drawingboard";
    static constexpr const char* FOLDER_ECARD = "ecard";
    static constexpr const char* FOLDER_STORY = "story";
    static constexpr const char* FOLDER_SONG = "song";
    static constexpr const char* FOLDER_VIDEO = "video";
    static constexpr const char* FOLDER_PAINTER = "painter";
    static constexpr const char* FOLDER_PHONICS = "phonics";
    static constexpr const char* FOLDER_WORDBANK = "wordbank";
    static constexpr const char* FOLDER_PUZZLE = "puzzle";
    static constexpr const char* FOLDER_RHYME = "rhyme";
    static constexpr const char* FOLDER_WALLPAPER = "wallpaper";
    static constexpr const char* FOLDER_STICKER = "sticker";
    static constexpr const char* FOLDER_CALENDAR = "calendar";

    // The areas' modules: a list module and a player or reader for most, one module for the rest.
    inline static const std::string MODULEPATH_DRAWINGBOARD = module(FOLDER_DRAWINGBOARD, "DrawingBoard");
    inline static const std::string MODULEPATH_ECARD_LIST = module(FOLDER_ECARD, "ECardList");
    inline static const std::string MODULEPATH_ECARD_MAKER = module(FOLDER_ECARD, "ECardMaker");
    inline static const std::string MODULEPATH_STORY_LIST = module(FOLDER_STORY, "StoryList");
    inline static const std::string MODULEPATH_STORY_READER = module(FOLDER_STORY, "StoryReader");
    inline static const std::string MODULEPATH_SONG_LIST = module(FOLDER_SONG, "SongList");
    inline static const std::string MODULEPATH_SONG_PLAYER = module(FOLDER_SONG, "SongPlayer");
    inline static const std::string MODULEPATH_VIDEO_LIST = module(FOLDER_VIDEO, "VideoList");
    inline static const std::string MODULEPATH_VIDEO_PLAYER = module(FOLDER_VIDEO, "VideoPlayer");
    inline static const std::string MODULEPATH_PHONICS_LIST = module(FOLDER_PHONICS, "PhonicsList");
    inline static const std::string MODULEPATH_PHONICS_PLAYER = module(FOLDER_PHONICS, "PhonicsPlayer");
    inline static const std::string MODULEPATH_RHYME_LIST = module(FOLDER_RHYME, "RhymeList");
    inline static const std::string MODULEPATH_RHYME_READER = module(FOLDER_RHYME, "RhymeReader");
    inline static const std::string MODULEPATH_PAINTER = module(FOLDER_PAINTER, "Painter");
    inline static const std::string MODULEPATH_PUZZLE = module(FOLDER_PUZZLE, "Puzzle");

    // The areas' data files.
    inline static const std::string DATASOURCEPATH_ECARD = join({FOLDER_ITEM, FOLDER_ECARD, "ecard.xml"});
    inline static const std::string DATASOURCEPATH_DRAWINGBOARD =
        join({FOLDER_ITEM, FOLDER_DRAWINGBOARD, "drawing.xml"});
    inline static const std::string DATASOURCEPATH_PAINTER =
        join({FOLDER_ITEM, FOLDER_PAINTER, "painter.xml"});
    inline static const std::string DATASOURCEPATH_WALLPAPER =
        join({FOLDER_ITEM, FOLDER_WALLPAPER, "wallpaper.xml"});
    inline static const std::string DATASOURCEPATH_STICKER =
        join({FOLDER_ITEM, FOLDER_STICKER, "sticker.xml"});
};

} // namespace zev
