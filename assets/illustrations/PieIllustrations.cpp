#include "illustrations/CatalogueSections.h"

namespace tallimo::illustrations {
namespace {

using enum Colour;

// Each colour's pieces sit together, so the pie also shows the colour's share at a glance.
Illustration pie(std::int32_t id, std::vector<Colour> pieces)
{
    return {id, PiePicture{{Pie{std::move(pieces)}}}};
}

} // namespace

// The pies are read as they are cut in Simple Recognition ("2/8 of the pie is brown") and in
// lowest terms in Reduce Fractions ("1/4"), so both banks share them.
std::vector<Illustration> pieIllustrations()
{
    return {
        // The light-blue pieces are the only blue ones, so they are the "blue pieces" too.
        pie(147, {Brown, Brown, Green, Green, LightBlue, LightBlue, Red, Red}),
        pie(148, {Brown, Brown, Green, Yellow, Yellow, Red, Red, LightBlue}),
        pie(149, {Brown, Brown, Brown, LightBlue, LightBlue, Yellow, Yellow, Green, Red, Red}),
        // Read in tenths (brown, light blue) and in sevenths (white): two separate pies, and
        // each colour the questions name appears in only one of them.
        {150, PiePicture{{
                  Pie{{Brown, Brown, Brown, Brown, LightBlue, Green, Green, Green, Green, Green}},
                  Pie{{White, Red, Red, Red, Orange, Orange, Orange}},
              }}},
        pie(151, {Brown, Brown, Brown, Brown, Brown, Yellow, Yellow, Green, Green, Green}),
        pie(152, {Brown, Brown, Brown, Brown, White, White, White, Yellow, Yellow, Red, Red, Red}),
        pie(153, {Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Red, Red,
                  Red}),
        pie(154, {Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow,
                  Yellow, Red}),
        pie(155, {Blue, Blue, Blue, Blue, Green}),
        pie(156, {Green, Green, Blue, Blue, Blue}),
        pie(157, {Green, Green, Red, Yellow}),
        pie(158, {Orange, Orange, Green, White}),
        pie(159, {Orange, Orange, Orange, Green}),
        pie(160, {Orange, Orange, Orange, Orange}),
        pie(161, {Red, Red, Red, Green, Green, Yellow, Yellow}),
        pie(168, {Green, Green, Green, LightBlue, LightBlue, Brown, Brown, Red}),
    };
}

} // namespace tallimo::illustrations
