#include "cli/FontFaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "core/season/FontChoice.h"

namespace rzk::cli {

namespace {

std::vector<std::string> FontconfigFaces() {
    std::vector<std::string> faces;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return faces;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(config, pattern.get(), objects.get()), FcFontSetDestroy);
    std::set<std::string> seen;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
            std::string name(reinterpret_cast<const char*>(family));
            if (seen.insert(name).second) faces.push_back(std::move(name));
        }
    }
    fonts.reset();
    FcConfigDestroy(config);
    return faces;
}

std::function<std::vector<std::string>()>& Source() {
    static std::function<std::vector<std::string>()> source;
    return source;
}

std::optional<std::vector<std::string>>& Listed() {
    static std::optional<std::vector<std::string>> listed;
    return listed;
}

}  // namespace

const std::vector<std::string>& InstalledFaces() {
    std::optional<std::vector<std::string>>& listed = Listed();
    if (!listed) {
        std::vector<std::string> faces = Source() ? Source()() : FontconfigFaces();
        std::sort(faces.begin(), faces.end());  // a fixed order before the case-blind stable sort
        SortFaces(faces);
        listed = std::move(faces);
    }
    return *listed;
}

void SetFaceSource(std::function<std::vector<std::string>()> source) {
    Source() = std::move(source);
    Listed().reset();
}

}  // namespace rzk::cli
