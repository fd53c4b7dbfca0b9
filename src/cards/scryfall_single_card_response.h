#pragma once

#include <optional>

#include "scryfall_error_response.h"

class ScryfallSingleCardObject;

// The answer of a named lookup: the card, or the service's error.
struct ScryfallSingleCardResponse
{
    ScryfallSingleCardObject* card = nullptr;
    std::optional<ScryfallErrorResponse> error;
};
