// The browser's side of the web form layer: what C++ cannot do itself. It creates the page's
// elements as the C++ side asks, keeps them by handle, reads and writes their texts, and
// hands clicks and language changes back. Every control, text, size and colour comes from
// the C++ side's window description; the look is the style sheet's.
mergeInto(LibraryManager.library, {
  $WebForms__deps: ['webforms_list_copied', 'webforms_list_command_chosen', 'webforms_located'],
  $WebForms: {
    elements: [],
    liveRegion: null,
    boxOpen: false,  // an error box is up: nothing behind it is pressed
    nextId: 0,

    add: function (element) {
      WebForms.elements.push(element);
      return WebForms.elements.length - 1;
    },
    element: function (handle) {
      return WebForms.elements[handle];
    },
    // A control's element, named after its description, in the client area `window`.
    addControl: function (window, name, element) {
      element.dataset.name = UTF8ToString(name);
      WebForms.element(window).appendChild(element);
      return WebForms.add(element);
    },
    uniqueId: function (stem) {
      WebForms.nextId += 1;
      return 'wf-' + stem + '-' + WebForms.nextId;
    },
    fontOf: function (element, pixelHeight, bold) {
      element.style.fontSize = pixelHeight + 'px';
      element.style.fontWeight = bold ? 'bold' : 'normal';
    },
    // The words a screen reader adds for a control, held by a hidden element the control
    // points to.
    describe: function (element, text) {
      var id = element.getAttribute('aria-describedby');
      var holder = id ? document.getElementById(id) : null;
      if (!text) {
        if (holder) holder.textContent = '';
        return;
      }
      if (!holder) {
        holder = document.createElement('span');
        holder.id = WebForms.uniqueId('description');
        holder.hidden = true;
        // In the window's client area, which keeps it whichever way its controls are laid out.
        (element.closest('.client') || element.parentNode).appendChild(holder);
        element.setAttribute('aria-describedby', holder.id);
      }
      holder.textContent = text;
    },
    // The window keeps its described layout, scaled down as a whole in a viewport narrower
    // than it. On a phone's screen (a viewport of 480 CSS pixels or less) the same controls
    // are laid out for the phone instead (the style sheet's rule for .phone): one under the
    // other in their tab order, each field under its name, at the phone's text size.
    fitToViewport: function (frame, width) {
      var margin = 16;
      var phone = document.documentElement.clientWidth <= 480;
      frame.classList.toggle('phone', phone);
      var scale = phone ? 1 : Math.min(1, (document.documentElement.clientWidth - margin) / width);
      frame.style.zoom = String(Math.max(scale, 0.25));
      WebForms.arrange(frame.querySelector('.client'), phone);
    },
    // On a phone the controls go into the window's phone lines, each control under its name
    // and the line's controls side by side, so that reading and Tab follow what is seen; on a
    // desktop they go back to their tab order. A result field is shown as a result on a
    // phone. The focus stays where it was.
    arrange: function (client, phone) {
      if (!client || !client.wfLines || !!client.wfPhone === phone) return;
      var focused = document.activeElement;
      if (phone) {
        client.wfDesktopOrder = Array.from(client.children);
        var lines = client.wfLines.map(function (controls) {
          var line = document.createElement('div');
          line.className = 'phone-line';
          controls.forEach(function (element) {
            var cell = document.createElement('div');
            cell.className = 'phone-cell';
            if (element.wfCaption) cell.appendChild(element.wfCaption);
            cell.appendChild(element);
            line.appendChild(cell);
          });
          return line;
        });
        client.prepend.apply(client, lines);
      } else {
        client.wfDesktopOrder.forEach(function (element) { client.appendChild(element); });
        client.querySelectorAll('.phone-line').forEach(function (line) { line.remove(); });
      }
      client.querySelectorAll('.edit').forEach(function (edit) {
        if (!edit.wfResult) return;
        edit.readOnly = phone || edit.wfReadOnly;
        edit.classList.toggle('result', phone);
      });
      client.wfPhone = phone;
      client.querySelectorAll('.listbox .row').forEach(function (row) { WebForms.showRow(row, phone); });
      if (focused && focused !== document.activeElement && client.contains(focused)) focused.focus({ preventScroll: true });
    },
    // A row's text: on a desktop its line as the list draws it, spaces kept; on a phone its
    // cells alone with a tab between each, which the sheet's tab stops set in columns. One
    // text a row: the browser lays out and draws a text for each row, not an element for each
    // cell, which is what a table's new rows cost on a slow phone.
    showRow: function (row, phone) {
      row.textContent = phone ? row.wfColumns : row.wfLine;
    },
    // Asks the browser where the device is, once, and hands the answer to the program: a
    // position, or the failure as the browser numbers it (1 not allowed, 2 not known, 3 not in
    // time), or 4 where the page is no secure one and the browser would not ask. Nothing is
    // kept or sent anywhere; the button says it is busy while the browser asks.
    locate: function (handle, button) {
      var answer = function (failure, latitude, longitude) {
        button.removeAttribute('aria-busy');
        _webforms_located(handle, failure, latitude, longitude);
      };
      if (!globalThis.isSecureContext || !navigator.geolocation) {
        answer(4, 0, 0);
        return;
      }
      button.setAttribute('aria-busy', 'true');
      navigator.geolocation.getCurrentPosition(
        function (position) { answer(0, position.coords.latitude, position.coords.longitude); },
        function (error) { answer(error.code === 1 || error.code === 3 ? error.code : 2, 0, 0); },
        { enableHighAccuracy: false, timeout: 20000, maximumAge: 60000 });
    },
    // On a phone, after a button's click, the lines below the button's own (the results, the
    // table's first rows) scrolled into view as far as they fit, never past their top; the
    // focus stays on the button.
    showWhatFollows: function (button) {
      var line = button.closest('.phone-line');
      if (!line) return;
      var below = [];
      for (var next = line.nextElementSibling; next && next.classList.contains('phone-line'); next = next.nextElementSibling)
        below.push(next);
      if (below.length === 0) return;
      var margin = 8;
      var top = below[0].getBoundingClientRect().top;
      var bottom = below[below.length - 1].getBoundingClientRect().bottom;
      var by = Math.min(bottom + margin - document.documentElement.clientHeight, top - margin);
      if (by > 0) window.scrollBy(0, by);
    },
    // The on-screen keyboard for what a field takes. iOS and iPadOS have no keyboard of digits
    // with a minus key (their decimal pad has none): a signed number gets the text keyboard
    // there, whose numbers page has digits, the separator and the minus sign.
    inputMode: function (input) {
      if (input === 'digits') return 'numeric';
      if (input !== 'signed-number') return '';
      var agent = navigator.userAgent;
      var apple = /iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1);
      return apple ? 'text' : 'decimal';
    },
    // A field's or list's name, shown above it on a phone (a screen reader has it already).
    phoneCaption: function (element, name, description) {
      var caption = document.createElement('span');
      caption.className = 'phone-caption';
      caption.setAttribute('aria-hidden', 'true');
      caption.hidden = element.hidden;
      caption.textContent = name;
      if (description && element.getAttribute('role') === 'listbox') {
        var legend = document.createElement('span');
        legend.className = 'legend';
        legend.textContent = description;
        caption.appendChild(legend);
      }
      element.parentNode.insertBefore(caption, element);
      element.wfCaption = caption;
    },
    // Letters as capitals, character for character: a letter whose capital is longer (ß)
    // stays as it is, so lengths and the cursor position keep.
    capitals: function (text) {
      return Array.from(text, function (ch) {
        var capital = ch.toUpperCase();
        return capital.length === ch.length ? capital : ch;
      }).join('');
    },
    capitaliseTyping: function (input) {
      // Typed and pasted letters arrive as capitals, through the browser's own editing, so
      // undo and redo keep working.
      input.addEventListener('beforeinput', function (event) {
        var text = event.data;
        if (text == null && event.dataTransfer) text = event.dataTransfer.getData('text/plain');
        if (!text || !event.inputType.startsWith('insert')) return;
        var upper = WebForms.capitals(text);
        if (upper === text || event.isComposing) return;
        event.preventDefault();
        document.execCommand('insertText', false, upper);
      });
      // An input method's composition (Android keyboards send every letter so) is final when
      // it ends: the committed text is replaced by its capitals through the same editing, so
      // undo and redo keep working.
      input.addEventListener('compositionend', function (event) {
        var committed = event.data || '';
        setTimeout(function () {
          var end = input.selectionEnd, start = end - committed.length;
          var upper = WebForms.capitals(committed);
          if (upper === committed || start < 0 || input.value.slice(start, end) !== committed) {
            WebForms.capitaliseValue(input);
            return;
          }
          input.setSelectionRange(start, end);
          if (!document.execCommand('insertText', false, upper)) WebForms.capitaliseValue(input);
        });
      });
      // What arrives otherwise is capitalised afterwards.
      input.addEventListener('input', function (event) {
        if (!event.isComposing) WebForms.capitaliseValue(input);
      });
    },
    // The whole text as capitals, the cursor where it was.
    capitaliseValue: function (input) {
      var upper = WebForms.capitals(input.value);
      if (upper === input.value) return;
      var start = input.selectionStart, end = input.selectionEnd;
      input.value = upper;
      input.setSelectionRange(start, end);
    },
    // A list box: one row current (and selected), moved by the arrow keys, Home, End and the
    // page keys, or by a click; a screen reader hears the current row by its words.
    listKeys: function (list, rowHeight) {
      var rows = function () { return list.querySelectorAll('[role=option]'); };
      var current = function () {
        var id = list.getAttribute('aria-activedescendant');
        var all = rows();
        for (var i = 0; i < all.length; i++) if (all[i].id === id) return i;
        return -1;
      };
      list.wfSelect = function (index) {
        var all = rows();
        if (all.length === 0) { list.removeAttribute('aria-activedescendant'); return; }
        index = Math.max(0, Math.min(all.length - 1, index));
        var previous = current();
        if (previous >= 0) all[previous].setAttribute('aria-selected', 'false');
        all[index].setAttribute('aria-selected', 'true');
        list.setAttribute('aria-activedescendant', all[index].id);
        // The row kept in view, below the column heads where they show.
        var row = all[index];
        var rowTop = row.getBoundingClientRect().top - list.getBoundingClientRect().top - list.clientTop + list.scrollTop;
        var heads = list.wfHeads ? list.wfHeads.offsetHeight : 0;
        if (rowTop - heads < list.scrollTop) list.scrollTop = rowTop - heads;
        else if (rowTop + row.offsetHeight > list.scrollTop + list.clientHeight)
          list.scrollTop = rowTop + row.offsetHeight - list.clientHeight;
      };
      list.addEventListener('focus', function () {
        if (current() < 0) list.wfSelect(0);
      });
      list.addEventListener('keydown', function (event) {
        var first = rows()[0];
        var page = Math.max(1, Math.floor(list.clientHeight / (first ? first.offsetHeight : rowHeight)) - 1);
        var moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
        var at = current();
        if (event.key in moves) list.wfSelect(at + moves[event.key]);
        else if (event.key === 'Home') list.wfSelect(0);
        else if (event.key === 'End') list.wfSelect(rows().length - 1);
        else return;
        event.preventDefault();
      });
      list.addEventListener('mousedown', function (event) {
        var row = event.target.closest('[role=option]');
        if (!row) return;
        list.wfSelect(Array.prototype.indexOf.call(rows(), row));
      });
    },
    // Ctrl+C (Command+C on a Mac) or Ctrl+Insert in a list, or the browser's own Copy while it
    // has the focus, copies every row's line as the desktop draws it, one per line, on a phone
    // too; the program is told how many.
    copyKeys: function (list, handle) {
      var copied = function () {
        var all = list.querySelectorAll('[role=option]'), text = '';
        for (var i = 0; i < all.length; i++) text += all[i].wfLine + '\n';
        return { text: text, rows: all.length };
      };
      var told = function (rows) { _webforms_list_copied(handle, rows); };
      // Every row to the clipboard: the asynchronous Clipboard API where the page may write;
      // else the copy command, answered below.
      list.wfCopy = function () {
        var table = copied();
        if (table.rows === 0) { told(0); return; }
        var byCommand = function () { document.execCommand('copy'); };
        if (navigator.clipboard && navigator.clipboard.writeText)
          navigator.clipboard.writeText(table.text).then(function () { told(table.rows); }, byCommand);
        else byCommand();
      };
      list.addEventListener('copy', function (event) {
        var table = copied();
        if (table.rows > 0) {
          event.clipboardData.setData('text/plain', table.text);
          event.preventDefault();
        }
        told(table.rows);
      });
      list.addEventListener('keydown', function (event) {
        var key = event.key.toLowerCase();
        var copyKey = ((event.ctrlKey || event.metaKey) && key === 'c') || (event.ctrlKey && key === 'insert');
        if (!copyKey || event.altKey || event.shiftKey) return;
        event.preventDefault();
        list.wfCopy();
      });
      list.wfCommands = [{ text: '&Copy', key: 'Ctrl+C', run: list.wfCopy }];
      // The menu by the pointer, and by the keyboard's menu key or Shift+F10, which the page
      // answers itself (not every browser turns them into a menu event for the page).
      var atList = function () {
        var bounds = list.getBoundingClientRect();
        WebForms.contextMenu(list, bounds.left + 8, bounds.top + 8);
      };
      list.addEventListener('contextmenu', function (event) {
        event.preventDefault();
        if (document.querySelector('.context-menu')) return;
        if (event.button !== 2 || (event.clientX === 0 && event.clientY === 0)) atList();
        else WebForms.contextMenu(list, event.clientX, event.clientY);
      });
      list.addEventListener('keydown', function (event) {
        var menuKey = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey);
        if (!menuKey || event.ctrlKey || event.altKey || event.metaKey) return;
        event.preventDefault();
        atList();
      });
    },
    // The list's menu at (x, y): its commands, each with its key shown and its letter
    // underlined. Up, Down, Home and End move among them; Enter, Space, a click or the
    // underlined letter chooses one; Escape, Tab or a click elsewhere closes the menu. The
    // focus goes back to the list before the command runs.
    contextMenu: function (list, x, y) {
      var menu = document.createElement('div');
      menu.className = 'context-menu';
      menu.setAttribute('role', 'menu');
      var items = list.wfCommands.map(function (command) {
        var item = document.createElement('div');
        item.className = 'menu-item';
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        var at = command.text.indexOf('&');
        var text = document.createElement('span');
        text.append(command.text.slice(0, at));
        var letter = document.createElement('u');
        letter.textContent = command.text.charAt(at + 1);
        text.append(letter, command.text.slice(at + 2));
        var key = document.createElement('span');
        key.className = 'menu-key';
        key.textContent = command.key;
        key.setAttribute('aria-hidden', 'true');
        item.append(text, key);
        item.setAttribute('aria-keyshortcuts', command.key.replace('Ctrl', 'Control'));
        item.wfLetter = letter.textContent.toLowerCase();
        item.wfRun = command.run;
        menu.appendChild(item);
        return item;
      });
      var close = function () {
        if (!menu.isConnected) return;
        document.removeEventListener('pointerdown', outside, true);
        list.focus();
        menu.remove();
      };
      var choose = function (item) { close(); item.wfRun(); };
      var outside = function (event) { if (!menu.contains(event.target)) close(); };
      menu.addEventListener('keydown', function (event) {
        var at = items.indexOf(document.activeElement);
        var moves = { ArrowDown: at + 1, ArrowUp: at - 1 + items.length, Home: 0, End: items.length - 1 };
        if (event.key in moves) items[moves[event.key] % items.length].focus();
        else if (event.key === 'Enter' || event.key === ' ') choose(items[Math.max(at, 0)]);
        else if (event.key === 'Escape' || event.key === 'Tab') close();
        else {
          var found = items.filter(function (item) { return item.wfLetter === event.key.toLowerCase(); });
          if (found.length === 0) return;
          choose(found[0]);
        }
        event.preventDefault();
      });
      menu.addEventListener('click', function (event) {
        var item = event.target.closest('[role=menuitem]');
        if (item) choose(item);
      });
      // The menu is the window's own, inside its landmark; where the window is drawn scaled,
      // the menu's place is given in the window's scale.
      var frame = list.closest('.window') || document.body;
      frame.appendChild(menu);
      var zoom = Number(getComputedStyle(frame).zoom) || 1;
      var drawn = menu.getBoundingClientRect();
      menu.style.left = Math.max(0, Math.min(x, document.documentElement.clientWidth - drawn.width)) / zoom + 'px';
      menu.style.top = Math.max(0, Math.min(y, document.documentElement.clientHeight - drawn.height)) / zoom + 'px';
      document.addEventListener('pointerdown', outside, true);
      items[0].focus();
    },
    // The picture box: made once, beside the window on a desktop and over the page on a
    // phone; Escape or Close hides it and the focus goes back where it was.
    picture: null,
    pictureBox: function (caption, wordsName) {
      if (WebForms.picture) return WebForms.picture;
      var box = document.createElement('section');
      box.className = 'picture-window';
      box.setAttribute('role', 'dialog');
      var title = document.createElement('h2');
      title.className = 'caption';
      title.id = WebForms.uniqueId('picture-caption');
      title.textContent = caption;
      box.setAttribute('aria-labelledby', title.id);
      var label = document.createElement('label');
      label.className = 'words-name';
      label.textContent = wordsName;
      var words = document.createElement('textarea');
      words.className = 'words';
      words.readOnly = true;
      words.rows = 6;
      words.id = WebForms.uniqueId('picture-words');
      label.htmlFor = words.id;
      var figure = document.createElement('div');
      figure.className = 'figure';
      var offer = document.createElement('a');
      offer.className = 'button offer';
      offer.hidden = true;
      var done = document.createElement('button');
      done.type = 'button';
      done.className = 'button';
      done.textContent = 'Close';
      var buttons = document.createElement('div');
      buttons.className = 'buttons';
      buttons.append(offer, done);
      box.append(title, label, words, figure, buttons);
      var close = function () {
        clearTimeout(box.wfMinute);
        box.wfMinute = null;
        box.hidden = true;
        document.body.classList.remove('with-picture');
        var back = box.wfReturnTo;
        if (back && back.isConnected) back.focus();
      };
      done.addEventListener('click', close);
      box.addEventListener('keydown', function (event) {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        close();
      });
      var place = function () {
        var frame = document.querySelector('.window');
        box.classList.toggle('phone', !!frame && frame.classList.contains('phone'));
      };
      window.addEventListener('resize', place);
      box.wfPlace = place;
      box.wfWords = words;
      box.wfFigure = figure;
      box.wfOffer = offer;
      box.hidden = true;
      document.body.appendChild(box);
      WebForms.picture = box;
      return box;
    },
    // The words and the picture, the SVG document parsed as such (never as markup of the
    // page) and read by its words.
    fillPicture: function (box, words, svg) {
      // A reader in the middle of the words keeps their place when they are made again.
      var field = box.wfWords, start = field.selectionStart, end = field.selectionEnd;
      var direction = field.selectionDirection;
      if (field.value !== words) {
        field.value = words;
        field.setSelectionRange(Math.min(start, words.length), Math.min(end, words.length), direction);
      }
      var parsed = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
      var picture = document.importNode(parsed, true);
      picture.querySelectorAll('[id]').forEach(function (element) { element.removeAttribute('id'); });
      picture.removeAttribute('aria-labelledby');
      picture.setAttribute('aria-label', box.querySelector('h2').textContent);
      picture.setAttribute('aria-describedby', box.wfWords.id);
      box.wfFigure.replaceChildren(picture);
    },
  },

  webforms_window__deps: ['$WebForms'],
  webforms_window: function (name, caption, width, height, fontPixels, fontBold) {
    var frame = document.createElement('main');
    frame.className = 'window';
    frame.id = UTF8ToString(name);
    frame.style.width = width + 'px';
    frame.style.height = height + 'px';
    var title = document.createElement('h1');
    title.className = 'caption';
    title.id = WebForms.uniqueId('caption');
    title.textContent = UTF8ToString(caption);
    frame.setAttribute('aria-labelledby', title.id);
    var client = document.createElement('div');
    client.className = 'client';
    WebForms.fontOf(client, fontPixels, fontBold);
    frame.appendChild(title);
    frame.appendChild(client);
    document.body.appendChild(frame);
    // Said by a screen reader when its content changes: present from the start.
    WebForms.liveRegion = document.createElement('div');
    WebForms.liveRegion.className = 'announcement';
    WebForms.liveRegion.setAttribute('role', 'status');
    WebForms.liveRegion.setAttribute('aria-live', 'polite');
    document.body.appendChild(WebForms.liveRegion);
    document.title = title.textContent;
    var fit = function () { WebForms.fitToViewport(frame, width); };
    window.addEventListener('resize', fit);
    fit();
    return WebForms.add(client);
  },

  // One function per kind of control: each makes its element, in the window's client area,
  // and gives back its handle; webforms_place then sets what every kind has.
  webforms_label__deps: ['$WebForms'],
  webforms_label: function (window, name, text, wordWrap) {
    var element = document.createElement('span');
    element.className = wordWrap ? 'label wrap' : 'label';
    element.textContent = UTF8ToString(text);
    // A label takes the size of its text, as on the desktop; a word-wrapped one keeps its
    // width (or its widest word's) and takes the height of its lines.
    element.wfWidthOfText = !wordWrap;
    element.wfHeightOfText = true;
    return WebForms.addControl(window, name, element);
  },

  webforms_edit__deps: ['$WebForms'],
  webforms_edit: function (window, name, text, upperCase, input, result, readOnly) {
    var element = document.createElement('input');
    element.type = 'text';
    element.className = 'edit';
    element.value = UTF8ToString(text);
    element.spellcheck = false;
    element.autocomplete = 'off';
    element.setAttribute('autocorrect', 'off');
    var inputMode = WebForms.inputMode(UTF8ToString(input));
    if (inputMode) element.inputMode = inputMode;
    element.wfResult = result;
    element.wfReadOnly = readOnly;
    element.readOnly = readOnly;
    if (upperCase) {
      element.setAttribute('autocapitalize', 'characters');
      WebForms.capitaliseTyping(element);
    }
    return WebForms.addControl(window, name, element);
  },

  webforms_button__deps: ['$WebForms', 'webforms_click', 'webforms_located'],
  webforms_button: function (window, name, text, locates, accessKey) {
    var element = document.createElement('button');
    element.type = 'button';
    element.className = 'button';
    element.textContent = UTF8ToString(text);
    if (accessKey) {
      // Alt and the letter press it, as on the desktop and in every browser alike (a
      // browser's own access keys differ: Alt+Shift in Firefox); the letter is underlined.
      var letter = String.fromCharCode(accessKey).toUpperCase();
      var caption = element.textContent, at = caption.toUpperCase().indexOf(letter);
      element.setAttribute('aria-keyshortcuts', 'Alt+' + letter);
      document.addEventListener('keydown', function (event) {
        if (!event.altKey || event.ctrlKey || event.metaKey || event.code !== 'Key' + letter) return;
        if (WebForms.boxOpen || element.hidden || !element.isConnected) return;
        event.preventDefault();
        element.click();
      });
      if (at >= 0) {
        var underlined = document.createElement('u');
        underlined.textContent = caption.charAt(at);
        element.replaceChildren(caption.slice(0, at), underlined, caption.slice(at + 1));
      }
    }
    var handle = WebForms.addControl(window, name, element);
    element.addEventListener('click', function () {
      if (WebForms.boxOpen) return;
      if (locates) {
        WebForms.locate(handle, element);
        return;
      }
      _webforms_click(handle);
      if (!WebForms.boxOpen) WebForms.showWhatFollows(element);
    });
    return handle;
  },

  webforms_list_box__deps: ['$WebForms'],
  webforms_list_box: function (window, name, itemHeight, columnHeads, headCount) {
    var element = document.createElement('div');
    element.className = 'listbox';
    element.setAttribute('role', 'listbox');
    element.style.setProperty('--row-height', itemHeight + 'px');
    // The column heads, shown where the rows are laid out in columns (a phone), staying in
    // view while the rows scroll; a screen reader has each row's words instead.
    if (headCount > 0) {
      var heads = document.createElement('div');
      heads.className = 'heads';
      heads.setAttribute('aria-hidden', 'true');
      var names = [];
      for (var i = 0; i < headCount; i++) names.push(UTF8ToString(HEAPU32[(columnHeads >> 2) + i]));
      // A tab between each, as between a row's cells: the heads stand over their columns.
      heads.textContent = names.join('\t');
      element.style.setProperty('--columns', headCount);
      element.appendChild(heads);
      element.wfHeads = heads;
    }
    WebForms.listKeys(element, itemHeight);
    var handle = WebForms.addControl(window, name, element);
    WebForms.copyKeys(element, handle);
    return handle;
  },

  // Where a control stands and how it looks: its described place and size, its font, its
  // system colour by name ("btnface", "infobk", or "" for the window's), shown or hidden.
  webforms_place__deps: ['$WebForms'],
  webforms_place: function (handle, left, top, width, height, fontPixels, fontBold, colour, visible) {
    var element = WebForms.element(handle);
    var colourName = UTF8ToString(colour);
    if (colourName) element.classList.add('colour-' + colourName);
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    if (!element.wfWidthOfText) element.style.width = width + 'px';
    if (!element.wfHeightOfText) element.style.height = height + 'px';
    WebForms.fontOf(element, fontPixels, fontBold);
    element.hidden = !visible;
  },

  webforms_phone_line__deps: ['$WebForms'],
  webforms_phone_line: function (window, handles, count) {
    var client = WebForms.element(window);
    WebForms.arrange(client, false);
    client.wfLines = client.wfLines || [];
    var line = [];
    for (var i = 0; i < count; i++) line.push(WebForms.element(HEAP32[(handles >> 2) + i]));
    client.wfLines.push(line);
    WebForms.arrange(client, client.closest('.window').classList.contains('phone'));
  },

  webforms_tab_stop__deps: ['$WebForms'],
  // Tab stops are placed in the page in their tab order, so that Tab and a screen reader's
  // reading order both follow it.
  webforms_tab_stop: function (handle) {
    var element = WebForms.element(handle);
    element.tabIndex = 0;
    if (element.wfCaption) element.parentNode.appendChild(element.wfCaption);
    element.parentNode.appendChild(element);
  },

  webforms_accessible__deps: ['$WebForms'],
  webforms_accessible: function (handle, name, description) {
    var element = WebForms.element(handle);
    var spokenName = UTF8ToString(name), spokenDescription = UTF8ToString(description);
    if (spokenName) element.setAttribute('aria-label', spokenName);
    WebForms.describe(element, spokenDescription);
    if (spokenName && element.tagName !== 'BUTTON') WebForms.phoneCaption(element, spokenName, spokenDescription);
  },

  webforms_text__deps: ['$WebForms', 'malloc'],
  webforms_text: function (handle) {
    var element = WebForms.element(handle);
    var text = element.tagName === 'INPUT' ? element.value : element.textContent;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    if (copy) stringToUTF8(text, copy, size);
    return copy;
  },

  webforms_set_text__deps: ['$WebForms'],
  webforms_set_text: function (handle, text) {
    var element = WebForms.element(handle);
    if (element.tagName === 'INPUT') element.value = UTF8ToString(text);
    else element.textContent = UTF8ToString(text);
  },

  webforms_list_clear__deps: ['$WebForms'],
  webforms_list_clear: function (handle) {
    var list = WebForms.element(handle);
    list.wfPending = null;
    list.replaceChildren.apply(list, list.wfHeads ? [list.wfHeads] : []);
    list.removeAttribute('aria-activedescendant');
  },

  // While a list is being filled its rows gather outside the page and join it at once.
  webforms_list_begin_update__deps: ['$WebForms'],
  webforms_list_begin_update: function (handle) {
    WebForms.element(handle).wfPending = document.createDocumentFragment();
  },

  webforms_list_end_update__deps: ['$WebForms'],
  webforms_list_end_update: function (handle) {
    var list = WebForms.element(handle);
    if (list.wfPending) list.appendChild(list.wfPending);
    list.wfPending = null;
  },

  webforms_list_command__deps: ['$WebForms'],
  webforms_list_command: function (handle, index, text, letter) {
    var list = WebForms.element(handle);
    var run = function () { if (!WebForms.boxOpen) _webforms_list_command_chosen(handle, index); };
    var key = String.fromCharCode(letter);
    list.wfCommands.push({ text: UTF8ToString(text), key: 'Ctrl+' + key, run: run });
    list.addEventListener('keydown', function (event) {
      if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey || event.key.toUpperCase() !== key) return;
      event.preventDefault();
      run();
    });
  },

  webforms_picture_show__deps: ['$WebForms', 'webforms_picture_minute'],
  webforms_picture_show: function (caption, wordsName, words, svg) {
    var box = WebForms.pictureBox(UTF8ToString(caption), UTF8ToString(wordsName));
    WebForms.fillPicture(box, UTF8ToString(words), UTF8ToString(svg));
    // At each new minute by the page's clock, while the box is open, the program makes it
    // again; closed, it keeps no timer.
    clearTimeout(box.wfMinute);
    var wait = function () {
      box.wfMinute = setTimeout(function () {
        if (box.hidden) return;
        _webforms_picture_minute();
        wait();
      }, 60000 - Date.now() % 60000);
    };
    wait();
    if (box.hidden) box.wfReturnTo = document.activeElement;
    box.wfPlace();
    box.hidden = false;
    document.body.classList.toggle('with-picture', !box.classList.contains('phone'));
    box.wfWords.setSelectionRange(0, 0);
    box.wfWords.focus();
    box.scrollIntoView({ block: 'nearest' });
  },

  webforms_picture_update__deps: ['$WebForms'],
  webforms_picture_update: function (words, svg) {
    if (WebForms.picture) WebForms.fillPicture(WebForms.picture, UTF8ToString(words), UTF8ToString(svg));
  },

  webforms_picture_offer__deps: ['$WebForms'],
  webforms_picture_offer: function (label, fileName, mediaType, text) {
    if (!WebForms.picture) return;
    var offer = WebForms.picture.wfOffer;
    if (offer.href) URL.revokeObjectURL(offer.href);
    var body = UTF8ToString(text);
    offer.hidden = body === '';
    if (offer.hidden) {
      offer.removeAttribute('href');
      return;
    }
    offer.textContent = UTF8ToString(label);
    offer.download = UTF8ToString(fileName);
    offer.type = UTF8ToString(mediaType);
    offer.href = URL.createObjectURL(new Blob([body], { type: UTF8ToString(mediaType) }));
  },

  // A file beside the program's WebAssembly, whatever address the page has; its bytes are
  // handed over in the program's memory for the length of the call.
  webforms_fetch__deps: ['webforms_fetched', 'malloc', 'free'],
  webforms_fetch: function (fileName, request) {
    var file = UTF8ToString(fileName);
    fetch(locateFile(file)).then(function (response) {
      if (!response.ok) throw new Error(file + ': ' + response.status);
      return response.arrayBuffer();
    }).then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var at = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, at);
      try {
        _webforms_fetched(request, at, bytes.length);
      } finally {
        _free(at);
      }
    }, function () {
      _webforms_fetched(request, 0, -1);
    });
  },

  webforms_picture_open__deps: ['$WebForms'],
  webforms_picture_open: function () {
    return WebForms.picture && !WebForms.picture.hidden ? 1 : 0;
  },

  webforms_list_append__deps: ['$WebForms'],
  webforms_list_append: function (handle, line, columns, spoken) {
    var list = WebForms.element(handle);
    var row = document.createElement('div');
    row.setAttribute('role', 'option');
    row.setAttribute('aria-selected', 'false');
    row.id = WebForms.uniqueId('row');
    row.className = 'row';
    row.wfLine = UTF8ToString(line);
    row.wfColumns = UTF8ToString(columns);
    var client = list.closest('.client');
    WebForms.showRow(row, !!(client && client.wfPhone));
    var words = UTF8ToString(spoken);
    if (words) row.setAttribute('aria-label', words);
    (list.wfPending || list).appendChild(row);
  },

  // Said once by a screen reader, politely, without moving the focus.
  webforms_announce__deps: ['$WebForms'],
  webforms_announce: function (message) {
    // A new paragraph each time, so the same words after the next click are said again.
    var words = document.createElement('p');
    words.textContent = UTF8ToString(message);
    WebForms.liveRegion.replaceChildren(words);
  },

  // The modal error box: the caption, a stop sign, the message, one OK button; Enter, Space
  // or Escape close it, and the focus goes back where it was. Everything else on the page is
  // inert while it is open (no pointer, touch, focus, browse mode or assistive action
  // reaches it), under a cover, with the focus kept on OK; not the browser's modal dialog:
  // that takes the page out of the accessibility tree while the box is open, and Orca then
  // says nothing when the focus moves into the box or back out of it.
  webforms_error_box__deps: ['$WebForms'],
  webforms_error_box: function (caption, text) {
    var returnTo = document.activeElement;
    // The live region stays: it is only words, and making it inert and back would have it
    // spoken again.
    var behind = Array.prototype.filter.call(document.body.children, function (element) {
      return !element.inert && element !== WebForms.liveRegion;
    });
    var cover = document.createElement('div');
    cover.className = 'modal-cover';
    var box = document.createElement('dialog');
    box.className = 'error-box';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    var title = document.createElement('h2');
    title.className = 'caption';
    title.id = WebForms.uniqueId('error-caption');
    title.textContent = UTF8ToString(caption);
    var message = document.createElement('p');
    message.className = 'message';
    message.id = WebForms.uniqueId('error-text');
    message.textContent = UTF8ToString(text);
    var sign = document.createElement('span');
    sign.className = 'stop-sign';
    sign.setAttribute('aria-hidden', 'true');
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'button';
    ok.textContent = 'OK';
    var body = document.createElement('div');
    body.className = 'body';
    body.appendChild(sign);
    body.appendChild(message);
    box.appendChild(title);
    box.appendChild(body);
    box.appendChild(ok);
    box.setAttribute('aria-labelledby', title.id);
    box.setAttribute('aria-describedby', message.id);
    var close = function () {
      if (box.classList.contains('closing')) return;
      // The focus goes back while the box is still in the accessibility tree, and the box
      // leaves it a moment later: a screen reader that is told of the move only after the
      // box has gone (Orca) would otherwise say nothing of the control the focus is on.
      box.classList.add('closing');
      behind.forEach(function (element) { element.inert = false; });
      WebForms.boxOpen = false;
      cover.remove();
      if (returnTo && returnTo.isConnected && returnTo !== document.body) returnTo.focus();
      else ok.blur();
      setTimeout(function () { box.remove(); }, 1000);
    };
    ok.addEventListener('click', close);
    box.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') close();
      else if (event.key !== 'Tab') return;
      event.preventDefault();  // nothing else in the box takes the focus
    });
    box.addEventListener('focusout', function (event) {
      if (box.classList.contains('closing') || box.contains(event.relatedTarget)) return;
      setTimeout(function () {
        if (!box.classList.contains('closing') && !box.contains(document.activeElement)) ok.focus();
      });
    });
    WebForms.boxOpen = true;
    document.body.appendChild(cover);
    document.body.appendChild(box);
    box.show();
    ok.focus();
    // Once the move of the focus into the box has been told: a screen reader that finds the
    // control it came from already gone says nothing of the box (Orca, in Chromium as soon as
    // the page is made inert first; in Firefox unless it had a moment). Meanwhile the cover
    // takes the pointer and a click that reaches the window opens nothing (boxOpen).
    setTimeout(function () {
      if (!box.classList.contains('closing')) behind.forEach(function (element) { element.inert = true; });
    }, 400);
  },

  // The decimal symbol of the browser's language, its first character as a UTF-16 code; of its default language when that is not a
  // language tag (WebKitGTK under a C locale says "C"); 0 (read as ".") when neither answers.
  webforms_decimal_symbol: function () {
    var symbolOf = function (language) {
      var parts = new Intl.NumberFormat(language).formatToParts(1.5);
      for (var i = 0; i < parts.length; i++)
        if (parts[i].type === 'decimal') return parts[i].value.charCodeAt(0);
      return 0;
    };
    try { return symbolOf(navigator.language); } catch (e) { /* not a language tag */ }
    try { return symbolOf(undefined); } catch (e) { /* no default either */ }
    return 0;
  },

  webforms_watch_language__deps: ['webforms_regional_settings_changed'],
  webforms_watch_language: function () {
    window.addEventListener('languagechange', function () {
      _webforms_regional_settings_changed();
    });
  },
});
