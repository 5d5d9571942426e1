/*
 * Merges the five section lists into one vector on the first call, sorted by id so lookups can
 * binary-search it. The vector is a function-local static, so it is built once, its initialisation
 * is thread-safe, and the pointers `findIllustration` returns stay valid afterwards.
 */
#include "illustrations/IllustrationCatalogue.h"

#include "illustrations/CatalogueSections.h"

#include <algorithm>

namespace tallimo::illustrations {

const std::vector<Illustration>& illustrationCatalogue()
{
    static const std::vector<Illustration> catalogue = [] {
        std::vector<Illustration> all;
        for (auto section : {pieIllustrations, fractionIllustrations, estimateIllustrations,
                             additionIllustrations, subtractionIllustrations}) {
            std::vector<Illustration> part = section();
            all.insert(all.end(), part.begin(), part.end());
        }
        // The `lower_bound` below depends on this ascending order. The sort is not stable, so if
        // two sections share an id, which one a lookup finds is unspecified.
        std::sort(all.begin(), all.end(),
                  [](const Illustration& a, const Illustration& b) { return a.id < b.id; });
        return all;
    }();
    return catalogue;
}

const Illustration* findIllustration(std::int32_t id)
{
    const auto& catalogue = illustrationCatalogue();
    const auto found = std::lower_bound(catalogue.begin(), catalogue.end(), id,
                                        [](const Illustration& illustration, std::int32_t wanted) {
                                            return illustration.id < wanted;
                                        });
    // `lower_bound` gives the first id not less than the one wanted. The equality test turns an id
    // that falls between catalogued ids into nullptr.
    return found != catalogue.end() && found->id == id ? &*found : nullptr;
}

} // namespace tallimo::illustrations
