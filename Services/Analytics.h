/*
 * Takes the names of game events to be recorded by a service.
 */
#pragma once

#include <string>

namespace Services {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace Services
