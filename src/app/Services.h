#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tallimo {

class RandomSource;
class ReportSender;
class SoundOutput;

// What the windows ask of the world outside them. App owns one and fills in no part itself: the
// program composes its own (program/ProgramServices), and a test hands in every part.
struct Services {
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    std::unique_ptr<RandomSource> random; // draws the problems and their arrangements
    std::unique_ptr<SoundOutput> sound;
    // Pacing: the divider slides pause between their steps so the eye can follow them; tests and
    // soak runs switch the pauses off, and every step is still drawn.
    bool fullSpeedAnimations = false;
    std::unique_ptr<ReportSender> reportSender; // the score report, when collection is on
    // Shows a message that ends the program, then quits; App supplies its own when none is set.
    std::function<void(const QString& message)> fatalError;
    // Whether the program's sounds can be played and its pictures shown, asked at start.
    std::function<bool()> multimediaAvailable;
    // Set once the program has begun to quit: every wait ends at once, no window opens.
    bool quitting = false;
};

// The services of the running App.
Services& services();

} // namespace tallimo
