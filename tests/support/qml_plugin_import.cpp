// Links the app's static QML module into every test executable.
#include <QtQml/qqmlextensionplugin.h>
Q_IMPORT_QML_PLUGIN(TablesidePlugin)
