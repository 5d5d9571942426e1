#include "sound/SoundLibrary.h"

#include "platform/BundlePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <optional>

namespace tallimo {
namespace {

#if defined(Q_OS_WIN)
const QString kFileName = QStringLiteral("SDL2.dll");
#elif defined(Q_OS_MACOS)
const QString kFileName = QStringLiteral("libSDL2-2.0.0.dylib");
#else
const QString kFileName = QStringLiteral("libSDL2-2.0.so.0");
#endif

// Where the loader looks: beside the executable, the bundle's Frameworks folder, the folders the
// user's library path names, and the folder the build found the library in.
QStringList searchFolders()
{
    QStringList folders{BundlePaths::executableDir(),
                        BundlePaths::executableDir() + QStringLiteral("/../Frameworks")};
#if defined(Q_OS_WIN)
    const char* pathVariable = "PATH";
#elif defined(Q_OS_MACOS)
    const char* pathVariable = "DYLD_LIBRARY_PATH";
#else
    const char* pathVariable = "LD_LIBRARY_PATH";
#endif
    folders += qEnvironmentVariable(pathVariable).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders += QStringLiteral(TALLIMO_SOUND_LIBRARY_DIR);
    return folders;
}

QString locate()
{
    for (const QString& folder : searchFolders()) {
        const QFileInfo file(folder + QLatin1Char('/') + kFileName);
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<SoundLibrary> loadFunctions()
{
    const QString path = locate();
    QLibrary library(path.isEmpty() ? kFileName : path);
    if (!library.load())
        return std::nullopt;
    SoundLibrary functions{};
    const bool complete =
        resolve(library, "SDL_SetHint", functions.setHint) &&
        resolve(library, "SDL_InitSubSystem", functions.initSubSystem) &&
        resolve(library, "SDL_QuitSubSystem", functions.quitSubSystem) &&
        resolve(library, "SDL_GetError", functions.getError) &&
        resolve(library, "SDL_GetCurrentAudioDriver", functions.currentAudioDriver) &&
        resolve(library, "SDL_RWFromFile", functions.rwFromFile) &&
        resolve(library, "SDL_LoadWAV_RW", functions.loadWavRw) &&
        resolve(library, "SDL_FreeWAV", functions.freeWav) &&
        resolve(library, "SDL_BuildAudioCVT", functions.buildAudioCvt) &&
        resolve(library, "SDL_ConvertAudio", functions.convertAudio) &&
        resolve(library, "SDL_OpenAudioDevice", functions.openAudioDevice) &&
        resolve(library, "SDL_CloseAudioDevice", functions.closeAudioDevice) &&
        resolve(library, "SDL_PauseAudioDevice", functions.pauseAudioDevice) &&
        resolve(library, "SDL_LockAudioDevice", functions.lockAudioDevice) &&
        resolve(library, "SDL_UnlockAudioDevice", functions.unlockAudioDevice) &&
        resolve(library, "SDL_QueueAudio", functions.queueAudio) &&
        resolve(library, "SDL_GetQueuedAudioSize", functions.queuedAudioSize) &&
        resolve(library, "SDL_ClearQueuedAudio", functions.clearQueuedAudio);
    // The library stays loaded for the rest of the run: QLibrary's destructor does not unload.
    if (!complete)
        return std::nullopt;
    return functions;
}

} // namespace

const SoundLibrary* SoundLibrary::load()
{
    static const std::optional<SoundLibrary> loaded = loadFunctions();
    return loaded ? &*loaded : nullptr;
}

bool SoundLibrary::isInstalled()
{
    // A library the loader finds somewhere else is only known by loading it.
    return !locate().isEmpty() || load() != nullptr;
}

} // namespace tallimo
