// What the program arranges for its web panes before the engine is there.
#pragma once

namespace korvand {

// Before the application object exists. The game draws with QPainter alone
// and its web panes are still pictures, so the windows go without OpenGL:
// the engine draws its pages in software, and start-up is spared the shared
// OpenGL contexts that the engine wants (on a machine drawing OpenGL in
// software they cost some 150 ms and 60 MB before the window could show).
// The engine's views use the software scene graph, so a shown window keeps
// its native window when its first view arrives. The shared contexts are
// asked for all the same, as the engine requires; the engine's complaints
// about the OpenGL it is not given, and its report on the graphics in use,
// are not printed. A setting the user made in the environment
// (QT_XCB_GL_INTEGRATION, QT_QUICK_BACKEND, QT_LOGGING_RULES) is kept.
void prepareMoteurWeb();

// The engine ends the whole program when it starts as root with its sandbox
// on. It may start for any other user, or when the user turned the sandbox
// off (QTWEBENGINE_DISABLE_SANDBOX set, whatever its value).
bool moteurWebPermis(unsigned uidEffectif, bool bacASableCoupe);
// The same for this process; when the engine may not start, says so in one
// line on standard error.
bool moteurWebPermisIci();

} // namespace korvand
