// The checks of a procedure entry against other files of the application,
// without a screen: the view must be known (message 03) and a selection
// table must have been built for the view's screen (message 58). The
// procedure designer shows these messages; batch checks report them.
#pragma once
#include <optional>

#include "frame/diagnostic.hpp"
#include "platform/admin_file.hpp"
#include "platform/files.hpp"
#include "platform/shared_block.hpp"
#include "platform/text.hpp"
#include "procedures/procedure_entry.hpp"

namespace varnok {

// Message 03 when a view of name form is tied to no application file and
// SCREEN.ADM holds no screen or view of it; nothing when it is known.
std::optional<Diagnostic> viewReferenceMessage(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b,
                                               const Text& view);
// The same for a view whose link kind the caller has found already.
std::optional<Diagnostic> viewReferenceMessage(FileLayer& files, const Text& screenAdmPath, const SharedBlock& b,
                                               const Text& view, LinkKind link);

// The same over SCREEN.ADM loaded already (an unreadable one knows no view).
std::optional<Diagnostic> viewReferenceMessage(const AdminFile& screenAdm, const SharedBlock& b, const Text& view,
                                               LinkKind link);

// The selection table file of a table name (its drive AppDrive when set).
Text selectionTableFile(const SharedBlock& b, const Text& table);

// Message 58 when the table at `tablePath` was not built for the screen
// file `screenFileName`; nothing when it was.
std::optional<Diagnostic> tableReferenceMessage(FileLayer& files, const Text& tablePath, const Text& table,
                                                const Text& screenFileName);

}  // namespace varnok
