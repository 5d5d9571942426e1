#pragma once

namespace tallimo::marklo {

// Installs Marklo's English texts for counted things ("1 result", "2 results") into the running
// application. False when they cannot be loaded; the texts then read "result(s)".
bool installMarkloTranslations();

} // namespace tallimo::marklo
