#pragma once

namespace bondforward {

/// What the screen must load again after an operation.
enum class Reload {
    Nothing,
    Details, ///< the deals and the review records of the current instruction
    InstructionsQuietly,
    Instructions, ///< as a refresh by the dealer
};

} // namespace bondforward
