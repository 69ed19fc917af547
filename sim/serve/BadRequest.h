#pragma once
// A request the live page's server refuses, with the HTTP status it answers: nothing was
// changed. Its message names at most a short excerpt of what was sent, never the request.
#include <stdexcept>
#include <string>

namespace sim {

struct BadRequest : std::runtime_error {
    BadRequest(int code, const std::string& message)
        : std::runtime_error(message)
        , status(code)
    {
    }
    int status;
};

} // namespace sim
