#pragma once

#include <QCoreApplication>

namespace tallimo::exchange {

// The context of the texts that the school exchange shows the teacher.
struct ExchangeText {
    Q_DECLARE_TR_FUNCTIONS(ExchangeText)
};

} // namespace tallimo::exchange
