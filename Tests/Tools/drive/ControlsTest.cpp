/*
 * Runs driver commands against small screens built from JSON and checks how each one fails. The
 * cases go through FailureOf, which makes a new driver, shows the children on it and turns a
 * thrown Drive::Failure into its text, so an empty string means success. A case that expects a
 * failure looks for a fragment of that text, not the whole.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Engine/core/Resources.h"
#include "Tests/support/LogCapture.h"
#include "Tools/drive/Driver.h"

namespace {

/// Shows a screen with these children, and returns why the command fails; empty when it does not.
std::string FailureOf(const std::string& children, std::string_view command) {
    const Testing::LogCapture log;
    std::ostringstream answers;
    Drive::Driver driver({}, answers);
    // The children are pasted between the brackets, so a case may give several objects separated
    // by commas.
    Engine::Resources::AddText("Subject", ".json", R"({"use": "Kit/Screen", "children": [)" + children + "]}");
    // This stands outside the try, so a screen that cannot be shown is not mistaken for the
    // failure of the command.
    driver.Execute("show Subject");
    try {
        driver.Execute(command);
        return "";
    } catch (const Drive::Failure& failure) {
        return failure.what();
    }
}

TEST(DriveControls, FailForWhatAPlayerCouldNotDoOrRead) {
    struct Case {
        const char* children;
        const char* command;
        std::string_view failure;
    };
    const Case cases[] = {
        {R"({"use": "Kit/Button", "name": "Go"})", "tap Go", ""},
        {R"({"use": "Kit/Button", "name": "Go"})", "tap Stop", "no control"},
        {R"({"use": "Kit/Button", "name": "Go"}, {"use": "Kit/Backdrop"})", "tap Go", "covered"},
        {R"({"use": "Kit/Button", "name": "Go", "active": false})", "tap Go", "hidden"},
        {R"({"use": "Kit/Button", "name": "Go", "at": [900, 0]})", "tap Go", "off screen"},
        {R"({"use": "Kit/Button", "name": "Go", "at": [900, 0]})", "until visible Go 0.1", "in vain"},
        {R"({"use": "Kit/Button", "at": [900, 0]})", "lint", "off screen"},
        {R"({"size": 200, "scroll": {}, "children": [{"use": "Kit/Button", "at": [900, 0]}]})", "lint", ""},
        {R"({"sprite": "no_such_picture"})", "lint", "lacks the sprite"},
        {R"({"label": {"text": "\ud83e\udd96"}})", "lint", "lacks a glyph"},
        {R"({"size": 30, "label": {"text": "far too long for it"}})", "lint", "cut off"},
        {R"({"at": [350, 0], "label": {"text": "over the edge"}})", "lint", "cut off"},
        {R"({"name": "Note", "label": {"text": "a b\nc"}})", "expect text Subject/Note a b\\nc", ""},
        {R"({"name": "Note", "label": {"text": "a b"}})", "expect text Note a", "reads"},
    };
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.children, c.command);
        // An empty expectation needs its own branch: find("") matches at 0 in any text, so such a
        // case would pass whatever went wrong.
        EXPECT_TRUE(c.failure.empty() ? failure.empty() : failure.find(c.failure) != std::string::npos)
            << c.command << " on " << c.children << ": " << failure;
    }
}

}  // namespace
