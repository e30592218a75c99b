// The web engine's module: the program loads it once a window has shown
// itself painted (media/NavigateurDiffere.h).
#include "media/NavigateurDiffere.h"
#include "media/NavigateurWeb.h"

extern "C" Q_DECL_EXPORT korvand::Navigateur* korvand_navigateur_web(const korvand::HotePanneau* hote,
                                                                     const QUrl* pageLogo) {
    // The program asks only when the engine may start here.
    return new korvand::NavigateurWeb(*hote, *pageLogo);
}
