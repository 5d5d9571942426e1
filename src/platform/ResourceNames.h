#pragma once

// The names of the files in the bundle's Resources folder. The generators write them under these
// names, the build lists them from here, and the windows load them by them.

namespace tallimo::ResourceNames {

// Sounds
inline constexpr char kContinueSound[] = "sContinue.wav";
inline constexpr char kBeginSound[] = "sContinue2.wav";
inline constexpr char kCorrectSound[] = "sCorrectOctaves.wav";
inline constexpr char kWrongSound[] = "sWrongLaser.wav";
inline constexpr char kChimeSound[] = "sChime.wav";

// Pictures
inline constexpr char kTitlePicture[] = "TallimoTitlePict";
inline constexpr char kBorderPicture[] = "ChooseLevelBorder";
inline constexpr char kPieChartPicture[] = "chooselevelpiechart.pict";
inline constexpr char kAlertPicture[] = "pAlert.pict";
inline constexpr char kDividerPicture[] = "divider.pict";
inline constexpr char kMakerNamePicture[] = "VumoCompNamPict.bmp";
inline constexpr char kMakerLogoPicture[] = "Brenvak.bmp";
// The same pictures drawn at one pixel per layout pixel, under the same names in this folder, so a
// screen of scale 1 reads a quarter of the pixels and scales nothing.
inline constexpr char kSingleScaleFolder[] = "1x";
// In that folder: the SHA-1 of each named picture its copy was drawn from, one "<hex>  <name>"
// line each. A copy whose named picture was replaced or removed since is not used.
inline constexpr char kSingleScaleSources[] = "drawn-from.sha1";

// Help pages
inline constexpr char kOpeningHelpPage[] = "ReadMeFirstMac0.txt";
inline constexpr char kGeneralHelpPage[] = "ReadMeFirstMac1.txt";
inline constexpr char kRequirementsHelpPage[] = "ReadMeFirstMac2.txt";
inline constexpr char kNewsHelpPage[] = "ReadMeFirstMac3.txt";
inline constexpr char kQuestionsHelpPage[] = "ReadMeFirstMac4.txt";
inline constexpr char kSupportHelpPage[] = "ReadMeFirst6.txt";
inline constexpr char kDistributionHelpPage[] = "ReadMeFirst7.txt";
inline constexpr char kOtherTitlesHelpPage[] = "ReadMeFirstMac8.txt";

// The illustrations
inline constexpr char kPictureStore[] = "ProgramResources";

} // namespace tallimo::ResourceNames
