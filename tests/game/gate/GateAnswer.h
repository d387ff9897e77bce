#pragma once
#include <doctest/doctest.h>

#include <string>

#include "game/gate/ParentalGate.h"

// Answers the grown-up check as an adult would, pressing the number pad's keys through the
// fixture's input queue; `right` false gives a wrong last digit.
template <class Fixture> void AnswerGate(Fixture& f, bool right = true) {
    REQUIRE(game::ParentalGate::IsOpen());
    std::string digits = game::ParentalGate::instance->question().AnswerDigits();
    if (!right) digits.back() = digits.back() == '9' ? '0' : char(digits.back() + 1);
    for (char d : digits)
        f.Tap(std::string("ParentalGateKey") + d);
}
