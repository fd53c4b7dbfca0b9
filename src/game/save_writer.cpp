#include "save_writer.h"

#include <QDir>

#include "atomic_file.h"

SaveWriter::SaveWriter(std::function<void()> results_ready) : _results_ready(std::move(results_ready)) {}

SaveWriter::~SaveWriter()
{
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void SaveWriter::add(Job job)
{
    {
        std::lock_guard lock(_mutex);
        bool merged = false;
        for (Job& waiting : _queue) {
            if (waiting.game == job.game) {
                waiting = std::move(job);
                merged = true;
                break;
            }
        }
        if (!merged)
            _queue.push_back(std::move(job));
        // The thread is made with the first save: tools and tests that never save in the
        // background never start it.
        if (!_thread.joinable())
            _thread = std::thread([this] { run(); });
    }
    _wake.notify_one();
}

SaveWriter::Result SaveWriter::write_now(Job job)
{
    wait();
    return write(job);
}

QList<SaveWriter::Result> SaveWriter::take_results()
{
    std::lock_guard lock(_mutex);
    return std::exchange(_results, {});
}

void SaveWriter::wait()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

QByteArray SaveWriter::spare_buffer()
{
    std::lock_guard lock(_mutex);
    QByteArray buffer = std::move(_spare);
    _spare = QByteArray();
    buffer.resize(0); // keeps its room
    return buffer;
}

bool SaveWriter::reserved(const QString& file_name) const
{
    std::lock_guard lock(_names_mutex);
    for (const auto& [game, name] : _names) {
        if (name == file_name)
            return true;
    }
    return false;
}

void SaveWriter::run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
        if (_queue.empty()) // stopping, and nothing is left to write
            return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _busy = true;
        lock.unlock();
        Result result = write(job);
        lock.lock();
        _results.append(std::move(result));
        if (job.data.capacity() > _spare.capacity())
            _spare = std::move(job.data);
        _busy = false;
        if (_results_ready) {
            lock.unlock();
            _results_ready();
            lock.lock();
        }
        if (_queue.empty())
            _idle.notify_all();
    }
}

SaveWriter::Result SaveWriter::write(const Job& job)
{
    Result result;
    result.game = job.game;
    result.sequence = job.sequence;
    result.dir = job.dir;
    if (!QDir(job.dir).exists() && !QDir().mkpath(job.dir)) {
        result.no_directory = true;
        return result;
    }
    QString name = job.file_name;
    if (name.isEmpty()) {
        std::lock_guard lock(_names_mutex);
        const auto known = _names.find(job.game);
        if (known != _names.end())
            name = known->second;
    }
    if (!name.isEmpty()) {
        result.file_name = name;
        result.ok = write_file_atomically(QDir(job.dir).filePath(name), job.data, &result.error);
        return result;
    }
    // A new game takes the first name that no other game and no file holds; the file is created
    // exclusively, so a copy of the app elsewhere that picked the same name keeps its own.
    auto candidate = [&job](int k) {
        return k == 0 ? job.stem + QLatin1String(".json") : QStringLiteral("%1_%2.json").arg(job.stem).arg(k + 1);
    };
    // The name is recorded under the lock while it is being taken, so that the loader's copy
    // of this very file is recognised (see reserved()). The lock is taken with the first name,
    // once the data is on disk: the UI thread asking reserved() never waits for a sync.
    std::unique_lock lock(_names_mutex, std::defer_lock);
    int next = 0;
    auto names = [&](int) -> QString {
        if (!lock.owns_lock())
            lock.lock();
        while (next < 100000 && job.taken.contains(candidate(next)))
            ++next;
        return next < 100000 ? candidate(next++) : QString();
    };
    name = write_new_file_atomically(job.dir, names, job.data, &result.error);
    result.ok = !name.isEmpty();
    result.file_name = result.ok ? name : candidate(0);
    if (result.ok)
        _names[job.game] = name;
    return result;
}
