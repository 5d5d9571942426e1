// The picture loader given any bytes as the bundle's "ProgramResources": it answers with a
// picture or one of its numbered errors, and never crashes or hangs.
#include "FuzzFiles.h"
#include "pictures/IllustrationLoader.h"
#include "platform/BundlePaths.h"

#include <cstdlib>

using namespace tallimo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString store =
        fuzz::scratchFile(QLatin1String(BundlePaths::kBundleName) +
                          QStringLiteral("/Contents/Resources/ProgramResources"));
    static const QString applicationFolder = fuzz::scratchFolder();
    if (!fuzz::writeFile(store, data, size))
        return 0;
    // The ids asked for in the drill, one past the largest and a negative one.
    for (const std::int32_t id : {101, 147, 237, 100000, -1}) {
        const LoadedIllustration loaded = loadIllustration(applicationFolder, id);
        if (loaded.ok()) {
            if (loaded.picture().isNull())
                std::abort();
        } else if (loaded.error() != IllustrationError::StoreDamaged &&
                   loaded.error() != IllustrationError::PictureMissing) {
            std::abort(); // the bundle's folders are all there: only the store can be at fault
        } else if (!loaded.picture().isNull() ||
                   illustrationErrorMessage(loaded.error()).isEmpty()) {
            std::abort();
        }
    }
    return 0;
}
