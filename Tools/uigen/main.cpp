// varur-uigen: writes the skeleton of a screen's or popup's class from its template.

#include <iostream>

#include "App/Flags.h"
#include "Engine/core/Log.h"
#include "Engine/host/HeadlessHost.h"
#include "Engine/scene/Template.h"
#include "Script/framework/Launch.h"
#include "Tools/uigen/UIScriptMaker.h"

// Returns 0 once the header is written and 1 on a missing template or an exception; when the flags
// end the run early, their own status is returned.
int main(int argc, char** argv) {
    using namespace Engine;
    std::string templatePath;
    std::string project = ".";
    std::vector<std::string> moreAssets;

    CLI::App flags("Writes the C++ skeleton for a screen's or popup's template.", "varur-uigen");
    flags.add_option("TEMPLATE", templatePath, "Its resource path, such as Prefabs/UI/Popup/UIPopup_Chapter");
    flags.add_option("--project", project, "The folder that holds Script/ (default: this one)")->type_name("DIR");
    flags.add_option("--assets", moreAssets, "A further folder to look for templates in")->type_name("DIR");
    if (const auto status = App::ParseFlags(flags, argc, argv)) return *status;

    try {
        // The found asset folder goes ahead of those given with `--assets`.
        moreAssets.insert(moreAssets.begin(), FindAssetFolder());
        // Stays alive until the `try` block ends, so it outlasts the work on the template's nodes.
        const HeadlessHost host({moreAssets});
        VOzizevode::RegisterClasses();
        Node* prefab = Instantiate(templatePath);
        if (!prefab) {
            Log::Error("Create Prefab is null");
            return 1;
        }
        // Only the path goes to standard output here, while the exception's message goes to
        // standard error, so a script can capture the path.
        std::cout << UIGen::UIScriptMaker(*prefab).CreateUIFile(project).string() << '\n';
        Log::Info("Making Script was Completed!!");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "varur-uigen: " << error.what() << '\n';
        return 1;
    }
}
