#pragma once
// A small DOM with XPath selection: MSXML through COM on Windows, pugixml on
// Linux. Texts come back wide, as the Windows DOM hands them out, so the
// scanning on top of it is the same on both platforms.
#include <memory>
#include <string>
#include <vector>

// Enters the thread's XML runtime (the COM single-threaded apartment on
// Windows). Every true return must be matched by one ReleaseXmlRuntime.
bool AcquireXmlRuntime();
void ReleaseXmlRuntime();

// One element, attribute or document node; empty when a query found nothing.
// Copies share the underlying node, which is released with the last copy.
class XmlNode {
public:
    struct Impl;
    XmlNode() = default;
    explicit XmlNode(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

    explicit operator bool() const { return impl_ != nullptr; }
    // The first match in document order, or an empty node.
    XmlNode SelectSingleNode(const char* xpath) const;
    // Every match in document order.
    std::vector<XmlNode> SelectNodes(const char* xpath) const;
    // The node's text content; false when it cannot be fetched.
    bool GetText(std::wstring& text) const;

private:
    std::shared_ptr<Impl> impl_;
};

class XmlDocument {
public:
    struct Impl;
    // Null when no DOM implementation can be created.
    static std::unique_ptr<XmlDocument> Create();
    ~XmlDocument();

    // Loads and parses synchronously; false when the file is missing,
    // unreadable or not well-formed.
    bool Load(const char* path);
    // The document itself, for queries from the top.
    XmlNode Root() const;

private:
    explicit XmlDocument(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> impl_;  // shared with the nodes where they need it
};
