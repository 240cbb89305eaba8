// The DOM on MSXML through COM. Each node holds one COM reference.
#include "data/xml_document.h"

#include <windows.h>
#include <ole2.h>
#include <msxml2.h>

#include "debug_log.h"

// Both take over one reference and give it back once.
struct XmlDocument::Impl {
    // Takes the pointer without an AddRef, so the caller must hand over a reference it owns.
    explicit Impl(IXMLDOMDocument* d) : document(d) {}
    // There is no null check: an Impl is built only around a pointer already found to be non-null.
    ~Impl() { document->Release(); }
    // A copied Impl would release the same reference twice, so owners share one through shared_ptr
    // instead.
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    IXMLDOMDocument* document;
};

struct XmlNode::Impl {
    explicit Impl(IXMLDOMNode* n) : node(n) {}
    ~Impl() { node->Release(); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    IXMLDOMNode* node;
};

// CoInitialize also succeeds, with S_FALSE, when COM is already running on this thread, and that
// call counts too. Pair each true result with one ReleaseXmlRuntime on the same thread, after the
// last document and node are gone; a false result needs none.
bool AcquireXmlRuntime() { return SUCCEEDED(CoInitialize(nullptr)); }
void ReleaseXmlRuntime() { CoUninitialize(); }

namespace {

// MinGW's uuid library lacks this one: {2933BF95-7B36-11D2-B20E-00C04F983E60}.
const IID kIidXmlDomDocument2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// A BSTR that frees itself; built from 8-bit text in the ANSI code page.
class Bstr {
public:
    explicit Bstr(const char* text) {
        // With -1 as the input length the count includes the terminator: "abc" gives 4, so 3
        // characters are allocated. SysAllocStringLen adds room for a terminator itself, which
        // lets the second call write all 4. A failed conversion gives 0 and ends as an empty
        // string.
        const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
        value_ = SysAllocStringLen(nullptr, length > 0 ? length - 1 : 0);
        if (value_ && length > 1) MultiByteToWideChar(CP_ACP, 0, text, -1, value_, length);
    }
    explicit Bstr(const wchar_t* text) : value_(SysAllocString(text)) {}
    // SysFreeString ignores null, so this also holds after Detach.
    ~Bstr() { SysFreeString(value_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return value_; }
    // Passes ownership to the caller, who must free the string.
    BSTR Detach() {
        BSTR value = value_;
        value_ = nullptr;
        return value;
    }

private:
    BSTR value_;
};

// Creates the class in any server context; a local or remote server is
// started with OleRun before it is asked for the document interface.
IXMLDOMDocument* CreateDocument(const wchar_t* progId) {
    CLSID clsid;
    // An unregistered class ends here, and Create moves on to its next candidate.
    if (FAILED(CLSIDFromProgID(progId, &clsid))) return nullptr;
    IUnknown* unknown = nullptr;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&unknown)))) {
        return nullptr;
    }
    // Stays null if OleRun or QueryInterface fails, which is how the caller learns of it. On
    // success it carries a reference of its own, so the first one is released either way.
    IXMLDOMDocument* document = nullptr;
    if (SUCCEEDED(OleRun(unknown))) {
        unknown->QueryInterface(IID_IXMLDOMDocument, reinterpret_cast<void**>(&document));
    }
    unknown->Release();
    return document;
}

// MSXML 3.0 selects with XSL patterns unless told to use XPath.
void SelectXPath(IXMLDOMDocument* document) {
    IXMLDOMDocument2* document2 = nullptr;
    // Without this interface the document keeps its default query language.
    if (FAILED(document->QueryInterface(kIidXmlDomDocument2, reinterpret_cast<void**>(&document2)))) return;
    Bstr name(L"SelectionLanguage");
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(L"XPath");
    document2->setProperty(name.get(), value);
    // Frees the value string, which still belongs to this side after setProperty; the name is
    // freed by its Bstr.
    VariantClear(&value);
    document2->Release();
}

}  // namespace

// An empty node, a bad query and a query without a match all give an empty node, so calls can be
// chained and only the last result checked.
XmlNode XmlNode::SelectSingleNode(const char* xpath) const {
    if (!impl_) return XmlNode();
    Bstr query(xpath);
    IXMLDOMNode* found = nullptr;
    // No match is reported as S_FALSE, which SUCCEEDED would let through, hence the comparison
    // with S_OK.
    if (impl_->node->selectSingleNode(query.get(), &found) != S_OK || !found) return XmlNode();
    return XmlNode(std::make_shared<Impl>(found));
}

std::vector<XmlNode> XmlNode::SelectNodes(const char* xpath) const {
    std::vector<XmlNode> nodes;
    if (!impl_) return nodes;
    Bstr query(xpath);
    IXMLDOMNodeList* list = nullptr;
    if (impl_->node->selectNodes(query.get(), &list) != S_OK || !list) return nodes;
    long length = 0;
    if (SUCCEEDED(list->get_length(&length))) {
        for (long i = 0; i < length; ++i) {
            IXMLDOMNode* item = nullptr;
            // Each item arrives with its own reference, which the new Impl takes over, so the
            // nodes outlive the list released below.
            if (list->get_item(i, &item) == S_OK && item) nodes.emplace_back(std::make_shared<Impl>(item));
        }
    }
    list->Release();
    return nodes;
}

// Leaves text untouched on failure. A null string from a successful call counts as empty text.
bool XmlNode::GetText(std::wstring& text) const {
    if (!impl_) return false;
    BSTR value = nullptr;
    const HRESULT result = impl_->node->get_text(&value);
    if (result == S_OK) text.assign(value ? value : L"", value ? SysStringLen(value) : 0);
    SysFreeString(value);
    return result == S_OK;
}

std::unique_ptr<XmlDocument> XmlDocument::Create() {
    // 4.0 first; current Windows ships only 6.0 and 3.0.
    static const wchar_t* const kProgIds[] = {L"Msxml2.DOMDocument.4.0", L"Msxml2.DOMDocument.6.0",
                                              L"Msxml2.DOMDocument.3.0"};
    for (const wchar_t* progId : kProgIds) {
        IXMLDOMDocument* document = CreateDocument(progId);
        if (!document) continue;
        DebugLog("XML document class %ls.\n", progId);
        // Compares pointers, not text: the index must follow the 3.0 entry if the list is
        // reordered.
        if (progId == kProgIds[2]) SelectXPath(document);
        // With asynchronous loading off, load returns only after parsing has finished, so its
        // result is final.
        document->put_async(VARIANT_FALSE);
        return std::unique_ptr<XmlDocument>(new XmlDocument(std::make_shared<Impl>(document)));
    }
    return nullptr;
}

XmlDocument::XmlDocument(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const char* path) {
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    // Detach keeps the temporary Bstr from freeing the string at the end of this statement;
    // VariantClear frees it after the load.
    source.bstrVal = Bstr(path).Detach();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT result = impl_->document->load(source, &loaded);
    VariantClear(&source);
    // A file that cannot be parsed may still give a success code (S_FALSE), so the loaded flag has
    // to agree.
    return SUCCEEDED(result) && loaded == VARIANT_TRUE;
}

XmlNode XmlDocument::Root() const {
    // The node's Impl will release this pointer as its own, so it needs a second reference. The
    // node returned is the document itself, above the top element, and it stays valid after the
    // XmlDocument is destroyed.
    impl_->document->AddRef();
    return XmlNode(std::make_shared<XmlNode::Impl>(impl_->document));
}
