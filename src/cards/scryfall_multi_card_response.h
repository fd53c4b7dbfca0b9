#pragma once

#include <QList>
#include <optional>

#include "scryfall_error_response.h"

class ScryfallSingleCardObject;

// The answer of a search: the cards in the service's order, or the service's error.
struct ScryfallMultiCardResponse
{
    QList<ScryfallSingleCardObject*> cards;
    std::optional<ScryfallErrorResponse> error;
    // The answer's HTTP status; 0 when no answer came.
    int status = 0;
    // No answer because no secure connection could be made (often a device clock far off).
    bool secure_connection_failed = false;
};
