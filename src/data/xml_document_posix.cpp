// The DOM on pugixml. A node keeps its document alive, as a COM node would.
#include "data/xml_document.h"

#include <pugixml.hpp>

#include <map>

struct XmlDocument::Impl {
    pugi::xml_document document;
};

struct XmlNode::Impl {
    std::shared_ptr<const pugi::xml_document> document;
    pugi::xpath_node node;
};

bool AcquireXmlRuntime() { return true; }
void ReleaseXmlRuntime() {}

namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// All text below an element, trimmed at both ends as the Windows DOM returns
// it, into `text` (whose storage is reused).
void ElementText(pugi::xml_node element, std::string& text) {
    text.clear();
    struct Collector : pugi::xml_tree_walker {
        std::string* out;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) *out += n.value();
            return true;
        }
    } collector;
    collector.out = &text;
    if (element.type() == pugi::node_pcdata || element.type() == pugi::node_cdata) {
        text = element.value();
    } else {
        element.traverse(collector);
    }
    size_t first = 0, last = text.size();
    while (first < last && IsXmlSpace(text[first])) ++first;
    while (last > first && IsXmlSpace(text[last - 1])) --last;
    text.erase(last);
    text.erase(0, first);
}

// A query compiled once per thread and kept: compiling costs a 4 KB block and
// a parse, and the reader asks the same dozen paths for every moon. The table
// is emptied if it ever grows past what the program's queries need. Throws
// pugi::xpath_exception for a query that does not compile.
const pugi::xpath_query& CompiledQuery(const char* xpath) {
    thread_local std::map<std::string, pugi::xpath_query, std::less<>> compiled;
    const auto found = compiled.find(xpath);
    if (found != compiled.end()) return found->second;
    if (compiled.size() >= 64) compiled.clear();
    pugi::xpath_query query(xpath);
    return compiled.emplace(xpath, std::move(query)).first->second;
}

}  // namespace

XmlNode XmlNode::SelectSingleNode(const char* xpath) const {
    if (!impl_) return XmlNode();
    try {
        const pugi::xpath_node found = impl_->node.node().select_node(CompiledQuery(xpath));
        if (!found) return XmlNode();
        return XmlNode(std::make_shared<Impl>(Impl{impl_->document, found}));
    } catch (const pugi::xpath_exception&) {
        return XmlNode();
    }
}

std::vector<XmlNode> XmlNode::SelectNodes(const char* xpath) const {
    std::vector<XmlNode> nodes;
    if (!impl_) return nodes;
    try {
        pugi::xpath_node_set found = impl_->node.node().select_nodes(CompiledQuery(xpath));
        found.sort();  // document order
        for (const pugi::xpath_node& n : found) nodes.emplace_back(std::make_shared<Impl>(Impl{impl_->document, n}));
    } catch (const pugi::xpath_exception&) {
        nodes.clear();
    }
    return nodes;
}

bool XmlNode::GetText(std::wstring& text) const {
    if (!impl_) return false;
    // Reused: a moon's record asks for a dozen texts.
    thread_local std::string utf8;
    if (impl_->node.attribute()) {
        utf8 = impl_->node.attribute().value();
    } else {
        ElementText(impl_->node.node(), utf8);
    }
    text = pugi::as_wide(utf8);
    return true;
}

std::unique_ptr<XmlDocument> XmlDocument::Create() {
    return std::unique_ptr<XmlDocument>(new XmlDocument(std::make_shared<Impl>()));
}

XmlDocument::XmlDocument(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const char* path) {
    return static_cast<bool>(impl_->document.load_file(path));
}

XmlNode XmlDocument::Root() const {
    // Nodes keep the parsed tree alive even if the document object goes first.
    std::shared_ptr<const pugi::xml_document> document(impl_, &impl_->document);
    return XmlNode(std::make_shared<XmlNode::Impl>(XmlNode::Impl{document, pugi::xpath_node(impl_->document)}));
}
