#include "app/SoundWait.h"

#include "app/Services.h"
#include "app/TallimoWindow.h"
#include "platform/Wait.h"
#include "sound/SoundOutput.h"

#include <QPointer>
#include <algorithm>

namespace tallimo {

void prepareSounds()
{
    services().sound->prepare();
}

void playSound(const QString& fileName)
{
    services().sound->play(fileName);
}

bool waitForSounds(const TallimoWindow* owner, const QStringList& fileNames)
{
    SoundOutput& sound = *services().sound;
    std::chrono::milliseconds longest{0};
    for (const QString& name : fileNames)
        longest = std::max(longest, sound.length(name));

    const QPointer<const TallimoWindow> window(owner);
    const auto anyPlaying = [&] {
        return std::any_of(fileNames.begin(), fileNames.end(),
                           [&](const QString& name) { return sound.isPlaying(name); });
    };
    const auto abandoned = [&] { return !window || window->isClosed() || services().quitting; };
    // A sound never plays longer than its own length; the cap only guards against a clock jump.
    return waitWhile(anyPlaying, abandoned, longest + std::chrono::milliseconds(500));
}

} // namespace tallimo
