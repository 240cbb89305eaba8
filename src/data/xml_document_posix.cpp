// The DOM on pugixml. A node keeps its document alive, as a COM node would.
#include "data/xml_document.h"

#include <pugixml.hpp>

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

// All text below an element, trimmed at both ends as the Windows DOM returns it.
std::string ElementText(pugi::xml_node element) {
    std::string text;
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
    return text.substr(first, last - first);
}

}  // namespace

XmlNode XmlNode::SelectSingleNode(const char* xpath) const {
    if (!impl_) return XmlNode();
    try {
        const pugi::xpath_node found = impl_->node.node().select_node(xpath);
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
        pugi::xpath_node_set found = impl_->node.node().select_nodes(xpath);
        found.sort();  // document order
        for (const pugi::xpath_node& n : found) nodes.emplace_back(std::make_shared<Impl>(Impl{impl_->document, n}));
    } catch (const pugi::xpath_exception&) {
        nodes.clear();
    }
    return nodes;
}

bool XmlNode::GetText(std::wstring& text) const {
    if (!impl_) return false;
    const std::string utf8 =
        impl_->node.attribute() ? std::string(impl_->node.attribute().value()) : ElementText(impl_->node.node());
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
