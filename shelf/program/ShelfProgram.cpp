#include "shelf/program/ShelfProgram.h"

#include "shelf/pictures/FilePictureSource.h"
#include "shelf/program/ShelfClasses.h"

#include "runtime/core/Debug.h"

namespace shelf {

void startProgram(shell::ShellContext& context) {
    HostEnvironment environment{context, nullptr};
    // Heard from the start, so the invocation that started the program waits for the shelf.
    environment.invocations = std::make_shared<InvocationQueue>(context.services.invocations);
    environment.pictures = std::make_shared<FilePictureSource>(environment.applicationFolder());
    registerShelfClasses(environment);
    if (!loadShelfLibrary(environment)) return;
    auto main = createMainDocument(environment);
    if (!main) {
        rt::debug("shelf: the art has no main document ShelfMain");
        return;
    }
    context.stage->addChild(main);
}

} // namespace shelf
