// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FontFaces.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "core/season/FontChoice.h"

namespace rzk::cli {

namespace {

// fontconfig (and through it freetype, png, expat ...) is opened only when a
// run needs the face list: linking it would make every call load it at start.
struct Fontconfig {
    // decltype takes the signatures from the fontconfig header without using the functions, so no
    // symbol has to be linked. Each member needs a matching Bind in Open.
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
    decltype(&FcPatternCreate) patternCreate;
    decltype(&FcPatternDestroy) patternDestroy;
    decltype(&FcObjectSetBuild) objectSetBuild;
    decltype(&FcObjectSetDestroy) objectSetDestroy;
    decltype(&FcFontList) fontList;
    decltype(&FcFontSetDestroy) fontSetDestroy;
    decltype(&FcPatternGetString) patternGetString;
    decltype(&FcConfigDestroy) configDestroy;
};

// One text for both failures, a library that does not open and one that lacks a needed function.
std::string MissingText(const std::string& library) {
    return "Die Liste der installierten Schriften braucht die Bibliothek " + library +
           " (fontconfig), die auf diesem Rechner fehlt oder nicht geladen werden kann.";
}

template <typename F>
void Bind(void* handle, const char* name, F& function, const std::string& library) {
    // F is deduced from the member passed in, so the cast gives the signature declared in the
    // header. The name string is not checked against it: a wrong pairing would compile and fail
    // when called.
    function = reinterpret_cast<F>(::dlsym(handle, name));
    if (function == nullptr) throw FaceListError(MissingText(library));
}

// Kept open for the rest of the run: the list is made once.
Fontconfig Open(const std::string& library) {
    // RTLD_NOW resolves the library's functions at once, so a missing dependency shows up here and
    // not in a later call. The handle is never closed, because the returned pointers lead into the
    // library.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw FaceListError(MissingText(library));
    // Bind throws at the first missing function, so a struct that is returned has no null pointer
    // in it.
    Fontconfig fc{};
    Bind(handle, "FcInitLoadConfigAndFonts", fc.initLoadConfigAndFonts, library);
    Bind(handle, "FcPatternCreate", fc.patternCreate, library);
    Bind(handle, "FcPatternDestroy", fc.patternDestroy, library);
    Bind(handle, "FcObjectSetBuild", fc.objectSetBuild, library);
    Bind(handle, "FcObjectSetDestroy", fc.objectSetDestroy, library);
    Bind(handle, "FcFontList", fc.fontList, library);
    Bind(handle, "FcFontSetDestroy", fc.fontSetDestroy, library);
    Bind(handle, "FcPatternGetString", fc.patternGetString, library);
    Bind(handle, "FcConfigDestroy", fc.configDestroy, library);
    return fc;
}

std::function<std::vector<std::string>()>& Source() {
    // Empty until SetFaceSource fills it; InstalledFaces takes an empty function to mean
    // fontconfig.
    static std::function<std::vector<std::string>()> source;
    return source;
}

std::optional<std::vector<std::string>>& Listed() {
    // Nullopt means not listed yet, which differs from a list that was made and came out empty.
    static std::optional<std::vector<std::string>> listed;
    return listed;
}

}  // namespace

std::vector<std::string> FontconfigFaces(const std::string& library) {
    const Fontconfig fc = Open(library);
    std::vector<std::string> faces;
    FcConfig* config = fc.initLoadConfigAndFonts();
    // Without a configuration the result is an empty list, not a FaceListError; that error is kept
    // for the library itself.
    if (config == nullptr) return faces;
    std::unique_ptr<FcPattern, decltype(fc.patternDestroy)> pattern(fc.patternCreate(), fc.patternDestroy);
    std::unique_ptr<FcObjectSet, decltype(fc.objectSetDestroy)> objects(
        fc.objectSetBuild(FC_FAMILY, static_cast<char*>(nullptr)), fc.objectSetDestroy);
    // A pattern without properties matches every font, and the object set limits the answer to the
    // family names.
    std::unique_ptr<FcFontSet, decltype(fc.fontSetDestroy)> fonts(
        fc.fontList(config, pattern.get(), objects.get()), fc.fontSetDestroy);
    std::set<std::string> seen;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // Index 0 takes the first family name of an entry; further names of the same font are not
        // listed.
        if (fc.patternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
            family != nullptr) {
            // Copied at once, because the text belongs to the font set released below. Families
            // that occur again are dropped through `seen`.
            std::string name(reinterpret_cast<const char*>(family));
            if (seen.insert(name).second) faces.push_back(std::move(name));
        }
    }
    // Releases the font set before the configuration it was listed from; leaving it to the end of
    // the scope would reverse that order.
    fonts.reset();
    fc.configDestroy(config);
    return faces;
}

const std::vector<std::string>& InstalledFaces() {
    std::optional<std::vector<std::string>>& listed = Listed();
    // If listing throws, nothing is stored and the next call tries again. The list is stored after
    // sorting, so callers never see it unsorted.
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
    // Destroys the stored list, so references obtained from InstalledFaces before this call must
    // no longer be used. The next call lists afresh from the new source.
    Listed().reset();
}

}  // namespace rzk::cli
