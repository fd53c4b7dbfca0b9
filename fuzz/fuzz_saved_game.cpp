// Feeds arbitrary bytes to the saved-game reader. Whatever it accepts must write back and read
// again to the same game.
#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

#include "game_data.h"
#include "json_reader.h"
#include "json_writer.h"

namespace {

GameDataPtr read_game(const char* data, size_t size)
{
    JsonReader reader(std::string_view(data, size));
    auto game = std::make_shared<GameData>();
    if (!game->read(reader) || !reader.finish())
        return nullptr;
    return game;
}

QByteArray write_game(const GameData& game)
{
    return JsonWriter::to_json(game);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GameDataPtr game = read_game(reinterpret_cast<const char*>(data), size);
    if (!game)
        return 0;
    const QByteArray first = write_game(*game);
    GameDataPtr again = read_game(first.constData(), size_t(first.size()));
    if (!again)
        std::abort(); // we wrote something we cannot read
    if (write_game(*again) != first)
        std::abort(); // the round trip changed the game
    return 0;
}
