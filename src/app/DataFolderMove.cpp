#include "app/DataFolderMove.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace velmarond {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Anything at the path, a dangling link included; a link is never followed.
bool Present(const QString& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(PathOf(path), error));
}

// A folder itself, not a link to one.
bool RealFolder(const QString& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(PathOf(path), error));
}

bool Rename(const QString& from, const QString& to)
{
    if (Present(to))
        return false;  // a rename would replace what lies there
    std::error_code error;
    fs::rename(PathOf(from), PathOf(to), error);
    return !error;
}

QString WithSlash(const QString& folder)
{
    return folder + QLatin1Char('/');
}

} // namespace

DataFolderMove::DataFolderMove(const QString& base, const QString& name)
    : m_data(QDir::cleanPath(base + QLatin1Char('/') + name)),
      m_inner(m_data + QLatin1Char('/') + name),
      m_aside(QDir::cleanPath(base + QStringLiteral("/.") + name + QStringLiteral("-moving"))),
      m_name(name)
{
}

QString DataFolderMove::MarkName()
{
    return QStringLiteral(".one-level");
}

QString DataFolderMove::Run() const
{
    if (RealFolder(m_aside))
        return Finish();
    if (!RealFolder(m_data) || Present(m_data + QLatin1Char('/') + MarkName()))
        return Settled();
    if (Present(m_inner) && !RealFolder(m_inner))
        return WithSlash(m_inner);  // a link of the user's own: used as it was
    if (!RealFolder(m_inner))
        return Settled();
    if (!Rename(m_data, m_aside))
        return WithSlash(m_inner);
    return Finish();
}

QString DataFolderMove::Finish() const
{
    const QString innerAside = m_aside + QLatin1Char('/') + m_name;
    if (!Present(m_data) && RealFolder(innerAside) && !Rename(innerAside, m_data)) {
        // Put back as it was; failing that, the files are used where they are.
        return Rename(m_aside, m_data) ? WithSlash(m_inner) : WithSlash(innerAside);
    }
    if (!RealFolder(m_data))
        return WithSlash(RealFolder(innerAside) ? innerAside : m_aside);
    std::error_code error;
    for (fs::directory_iterator it(PathOf(m_aside), error), end; !error && it != end; it.increment(error)) {
        const QString name = QFile::decodeName(it->path().filename().string().c_str());
        Rename(m_aside + QLatin1Char('/') + name, m_data + QLatin1Char('/') + name);
    }
    std::error_code removeError;
    if (fs::is_empty(PathOf(m_aside), removeError) && !removeError)
        fs::remove(PathOf(m_aside), removeError);
    return Settled();
}

// The data folder, made when missing, with the mark that its layout is
// settled.
QString DataFolderMove::Settled() const
{
    QDir().mkpath(m_data);
    QFile mark(m_data + QLatin1Char('/') + MarkName());
    if (!mark.exists() && mark.open(QIODevice::WriteOnly))
        mark.close();
    return WithSlash(m_data);
}

} // namespace velmarond
