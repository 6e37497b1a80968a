// Fixture of the layer check: getIt<SyncStore>() and Clipboard::instance()
// named only in a comment and in "getIt<SyncStore>() Clipboard::instance()".
const char *kNote = "getIt<SyncStore>() Clipboard::instance()";
