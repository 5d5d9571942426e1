#include "program/ProgramServices.h"

#include "app/Canvas.h"
#include "platform/RandomSource.h"
#include "program/DeferredReportSender.h"
#include "report/ReportSender.h"
#include "sound/SoundPlayer.h"

#include <QByteArray>
#include <QImage>

namespace tallimo {
namespace {
// The smallest PNG: one white pixel.
constexpr unsigned char kOnePixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
    0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0x0f, 0x00, 0x01, 0x01, 0x01, 0x00, 0xb1, 0x38, 0xf6, 0x14, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

bool soundAndPicturesAvailable()
{
    // Decoding a picture answers for pictures without loading every image plugin, as asking
    // for the list of formats would; the sound library is found now and loaded after the first
    // window is painted.
    return SoundPlayer::libraryAvailable() &&
           !decodePng(QByteArray::fromRawData(reinterpret_cast<const char*>(kOnePixelPng),
                                              sizeof kOnePixelPng))
                .isNull();
}
} // namespace

std::unique_ptr<Services> programServices()
{
    auto services = std::make_unique<Services>();
    services->random = freshlySeededRandom();
    services->sound = std::make_unique<SoundPlayer>();
    services->reportSender = groupReportSender();
    services->multimediaAvailable = &soundAndPicturesAvailable;
    return services;
}

} // namespace tallimo
