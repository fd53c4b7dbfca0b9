#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// Writes saved games on a thread of its own, so that a slow disk (a sync that waits for a busy
// flash chip) never holds the UI thread. Saves are written one after another in the order they
// came; a game's save still waiting when a newer one of the same game comes is replaced by it,
// since the newer one holds everything the older one did.
class SaveWriter
{
public:
    struct Job
    {
        quint64 game = 0;     // saves of the same game share this number
        quint64 sequence = 0; // increasing over all saves
        QString dir;
        QString file_name;    // the game's file, or "" for a game without one yet
        QString stem;         // a new game's file name without ".json"
        QSet<QString> taken;  // names other known games hold, left for them
        QByteArray data;
    };
    struct Result
    {
        quint64 game = 0;
        quint64 sequence = 0; // the newest save of the game that this result covers
        QString dir;
        QString file_name;    // written (or tried) under this name
        bool ok = false;
        bool no_directory = false; // the directory could not be made
        QString error;
    };

    // results_ready is called on the writer's thread after each result it adds.
    explicit SaveWriter(std::function<void()> results_ready = {});
    // Writes what is still queued, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues a save for the writer's thread.
    void add(Job job);
    // Writes a save on the calling thread, after whatever is queued.
    Result write_now(Job job);
    // The results that came in since the last call, in the order written.
    QList<Result> take_results();
    // Blocks until every queued save is written.
    void wait();
    // Whether a new game's file took this name (its game may not know it yet).
    bool reserved(const QString& file_name) const;
    // An empty buffer for a save's data, with the room of one already written if there is one:
    // filling fresh memory of a long game's size would cost the UI thread its page faults
    // on every save.
    QByteArray spare_buffer();

private:
    void run();
    Result write(const Job& job);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    QList<Result> _results;
    QByteArray _spare; // the data of the last save written, kept for its room
    bool _busy = false;
    bool _stop = false;
    std::function<void()> _results_ready;
    // The names new games took, by game: later saves of the game go to the same file.
    mutable std::mutex _names_mutex;
    std::map<quint64, QString> _names;
    std::thread _thread;
};
