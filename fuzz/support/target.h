#pragma once

// A fuzzer is a file that defines Seeds and Fuzz. It fails on a crash, a sanitizer's report, an exception that it does
// not expect, or a broken Require.

#include "platform/base/error.h"

#include <QByteArrayList>

#include <source_location>

/// Sound inputs, from which the made-up ones are bred.
QByteArrayList Seeds();

void Fuzz(QByteArrayView input);

void Require(bool holds, std::source_location place = std::source_location::current());

/// False when the work refused its input in the proper way, by raising `Refusal`.
template <class Refusal = Error>
bool Accepts(auto work)
{
    try {
        work();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}
